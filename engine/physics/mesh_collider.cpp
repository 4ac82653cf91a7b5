/*
 * Describes a mesh as a collision shape, with a revision that rises on every set, so even the same
 * pointer counts as changed.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/physics/internal/collider_shape.h"

namespace engine {

void MeshCollider::SetMesh(std::shared_ptr<const Mesh> a_Mesh)
{
    m_Mesh = std::move(a_Mesh);
    ++m_Revision;
}

ColliderShape MeshCollider::Shape(Vector3 a_Scale) const
{
    return {.kind = ColliderShape::Kind::Mesh, .mesh = m_Mesh.get(), .meshScale = a_Scale, .meshRevision = m_Revision};
}

} // namespace engine
