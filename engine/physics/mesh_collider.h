#pragma once

#include "engine/physics/collider.h"

namespace engine {

class Mesh;

/// The triangles of a mesh as scenery, which rays hit from the front only. As a part of a body that is not kinematic
/// it is the mesh's convex hull.
class MeshCollider : public Collider {
public:
    const std::shared_ptr<const Mesh>& GetMesh() const { return m_Mesh; }

    /// Set the mesh again after changing it. The work of taking it in waits until something meets the collider.
    void SetMesh(std::shared_ptr<const Mesh> a_Mesh);

private:
    ColliderShape Shape(Vector3 a_Scale) const override;

    std::shared_ptr<const Mesh> m_Mesh;
    int m_Revision = 0;
};

} // namespace engine
