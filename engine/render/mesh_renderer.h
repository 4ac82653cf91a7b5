#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// Draws a mesh at its object's pose.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Mesh> a_Mesh, std::shared_ptr<Material> a_Material = nullptr);

    const std::shared_ptr<Mesh>& GetMesh() const { return m_Mesh; }
    void SetMesh(std::shared_ptr<Mesh> a_Mesh) { m_Mesh = std::move(a_Mesh); }

    Bounds WorldBounds() override;
    Geometry GetGeometry(const Transform& a_Viewer) override;

private:
    std::shared_ptr<Mesh> m_Mesh;
};

/// Draws a mesh whose vertices follow bones. Its own object's pose plays no part, unless the mesh
/// has no weights or the renderer no bones: then it draws as a rigid mesh.
class SkinnedMeshRenderer : public Renderer {
public:
    SkinnedMeshRenderer() = default;
    explicit SkinnedMeshRenderer(std::shared_ptr<Mesh> a_Mesh, std::shared_ptr<Material> a_Material = nullptr);

    const std::shared_ptr<Mesh>& GetMesh() const { return m_Mesh; }
    void SetMesh(std::shared_ptr<Mesh> a_Mesh) { m_Mesh = std::move(a_Mesh); }

    /// In the order of the mesh's bind poses. Vertices of a missing bone stay with the renderer's object.
    const std::vector<Ref<Transform>>& Bones() const { return m_Bones; }
    void SetBones(std::vector<Ref<Transform>> a_Bones) { m_Bones = std::move(a_Bones); }

    /// Follows the pose.
    Bounds WorldBounds() override;
    Geometry GetGeometry(const Transform& a_Viewer) override;

private:
    bool IsSkinned() const;
    void UpdateSkin();
    void MeasureBones();

    std::shared_ptr<Mesh> m_Mesh;
    std::vector<Ref<Transform>> m_Bones;
    std::vector<Matrix4> m_Skin;
    std::vector<Bounds> m_BoneBounds; ///< Around the vertices that each bone moves, in the mesh's space.
    std::uint64_t m_MeasuredVersion = 0;
};

} // namespace engine
