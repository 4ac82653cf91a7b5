#pragma once

#include "engine/render/renderer.h"
#include "engine/render/shader_values.h"

namespace engine {

class AnimationInstancing;
class BakedAnimation;
class SkinnedMeshRenderer;

/// Draws all the instanced copies of one template in a single call.
class InstanceBatch : public Renderer {
public:
    /// Takes its mesh, material and shadow settings from one copy's skin.
    InstanceBatch(const SkinnedMeshRenderer& a_Skin, std::shared_ptr<const BakedAnimation> a_Animation);

    void Add(AnimationInstancing& a_Copy) { m_Copies.emplace_back(a_Copy); }

    Bounds WorldBounds() override;
    Geometry GetGeometry(const Transform& a_Viewer) override;

private:
    std::vector<const AnimationInstancing*> DrawnCopies();

    std::shared_ptr<Mesh> m_Mesh;
    std::shared_ptr<const BakedAnimation> m_Animation;
    std::vector<Ref<AnimationInstancing>> m_Copies;
    std::vector<Matrix4> m_Poses;
    std::shared_ptr<Texture> m_Frames;
    ShaderValues m_Values;
};

} // namespace engine
