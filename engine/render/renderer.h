#pragma once

#include "engine/math/shapes.h"
#include "engine/render/listed.h"

#include <span>

namespace engine {

class Material;
class Mesh;
class ShaderValues;

/// Base of the components that cameras draw.
class Renderer : public Listed<Renderer> {
public:
    /// What to draw.
    struct Geometry {
        const Mesh* mesh = nullptr;
        Matrix4 localToWorld;
        std::span<const Matrix4> skin; ///< For each bone, from the mesh's space to the world.

        /// Set to draw many copies in one call, as `INSTANCED` in shaders/common.glsl describes. `skin` then
        /// holds the pose of each copy.
        const ShaderValues* instancing = nullptr;
    };

    bool m_CastsShadows = true; ///< Only with an opaque material.
    bool m_ReceivesShadows = true;
    int m_SortingOrder = 0;    ///< Within a queue, a higher order is drawn later.
    float m_BoundsPadding = 0; ///< How far its shader may move vertices; `INFINITE` for "always in view".

    /// Cameras farther than this from its bounds leave it out.
    float m_DrawDistance = INFINITE;

    /// May be shared with other renderers. With none, the renderer is drawn with a plain one.
    const std::shared_ptr<Material>& SharedMaterial() const { return m_Material; }
    void SetMaterial(std::shared_ptr<Material> a_Material);

    /// A material that only this renderer uses: the first call replaces the shared one by a copy.
    Material& MaterialInstance();

    /// Empty when there is nothing to draw.
    virtual Bounds WorldBounds() = 0;

    /// For a viewer at that pose. Valid until the next call.
    virtual Geometry GetGeometry(const Transform& a_Viewer) = 0;

    /// What a preparation draws out of sight, so that the first real draw of this kind finds its code built; like
    /// `GetGeometry`, but never empty for a renderer that will come to draw something.
    virtual Geometry GetPreparationGeometry(const Transform& a_Viewer) { return GetGeometry(a_Viewer); }

    /// The shared material, or else the plain one.
    const Material& DrawnMaterial() const;

protected:
    virtual const Material& PlainMaterial() const;

private:
    std::shared_ptr<Material> m_Material;
    bool m_OwnsMaterial = false;
};

} // namespace engine
