/*
 * Turns mesh components into bounds and geometry for cameras. A rigid mesh goes out with its
 * object's matrix. A skinned one first gets a matrix per bone from UpdateSkin, and both its bounds
 * and its drawing use that list. When IsSkinned is false, the skinned renderer takes the rigid
 * path.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/mesh.h"

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> a_Mesh, std::shared_ptr<Material> a_Material)
    : m_Mesh(std::move(a_Mesh))
{
    SetMaterial(std::move(a_Material));
}

Bounds MeshRenderer::WorldBounds()
{
    return m_Mesh ? TransformBounds(m_Mesh->GetBounds(), GetTransform().LocalToWorld()) : Bounds{};
}

Renderer::Geometry MeshRenderer::GetGeometry(const Transform&) { return {m_Mesh.get(), GetTransform().LocalToWorld()}; }

SkinnedMeshRenderer::SkinnedMeshRenderer(std::shared_ptr<Mesh> a_Mesh, std::shared_ptr<Material> a_Material)
    : m_Mesh(std::move(a_Mesh))
{
    SetMaterial(std::move(a_Material));
}

bool SkinnedMeshRenderer::IsSkinned() const
{
    return m_Mesh && !m_Bones.empty() && !m_Mesh->bindPoses.empty() &&
           m_Mesh->boneWeights.size() == m_Mesh->VertexCount();
}

// Needs a mesh, so callers ask IsSkinned first.
void SkinnedMeshRenderer::UpdateSkin()
{
    m_Skin.resize(m_Mesh->bindPoses.size());
    for (std::size_t i = 0; i < m_Skin.size(); ++i) {
        const Transform* bone = i < m_Bones.size() ? m_Bones[i].Get() : nullptr;
        // The bind pose applies first, taking a vertex into the bone's space at rest; the bone's
        // present pose then takes it to the world.
        m_Skin[i] = bone ? bone->LocalToWorld() * m_Mesh->bindPoses[i] : GetTransform().LocalToWorld();
    }
}

void SkinnedMeshRenderer::MeasureBones()
{
    m_MeasuredVersion = m_Mesh->Stamp().Version();
    m_BoneBounds.assign(m_Mesh->bindPoses.size(), {});
    for (std::size_t vertex = 0; vertex < m_Mesh->VertexCount(); ++vertex) {
        const BoneWeight& weight = m_Mesh->boneWeights[vertex];
        for (std::size_t i = 0; i < weight.bones.size(); ++i) {
            // The cast turns a negative bone index into a huge one, so a single comparison rejects
            // both ends of the range.
            if (weight.weights[i] > 0 && std::size_t(weight.bones[i]) < m_BoneBounds.size())
                m_BoneBounds[weight.bones[i]].Include(m_Mesh->positions[vertex]);
        }
    }
}

Bounds SkinnedMeshRenderer::WorldBounds()
{
    if (!IsSkinned())
        return m_Mesh ? TransformBounds(m_Mesh->GetBounds(), GetTransform().LocalToWorld()) : Bounds{};

    UpdateSkin();
    // Measuring visits every vertex, so it is repeated only when the mesh's version or its number
    // of bones differs.
    if (m_MeasuredVersion != m_Mesh->Stamp().Version() || m_BoneBounds.size() != m_Skin.size())
        MeasureBones();
    Bounds all;
    for (std::size_t i = 0; i < m_Skin.size(); ++i) {
        if (const Bounds moved = TransformBounds(m_BoneBounds[i], m_Skin[i]); !moved.IsEmpty()) {
            all.Include(moved.min);
            all.Include(moved.max);
        }
    }
    return all;
}

Renderer::Geometry SkinnedMeshRenderer::GetGeometry(const Transform&)
{
    if (!IsSkinned())
        return {m_Mesh.get(), GetTransform().LocalToWorld()};
    UpdateSkin();
    // The matrix stays at its default because the skin already leads to the world.
    return {m_Mesh.get(), {}, m_Skin};
}

} // namespace engine
