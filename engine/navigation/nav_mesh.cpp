/*
 * Gathers triangle meshes as ground and answers nearest-point queries over the enabled navigation
 * meshes. The walkable surface is built by the first query that needs it and kept until more
 * ground is added, so settings changed after that wait for the next build. Enabled meshes stand in
 * a shared list, which the static queries walk.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/core/per_run.h"
#include "engine/navigation/internal/walkable_surface.h"
#include "engine/render/mesh.h"

namespace engine {

namespace {

struct ActiveMeshes {
    std::vector<NavMesh*> meshes;
};

/// The ground's triangles, as three corners each, without those that lie outside the bounds.
void AppendTriangles(std::vector<Vector3>& a_Corners, const Mesh& a_Mesh, const Matrix4& a_LocalToWorld,
                     const Bounds& a_Bounds)
{
    // An incomplete triangle at the end is left out: 7 indices give triangles at 0 and 3 only.
    for (std::size_t first = 0; first + 2 < a_Mesh.indices.size(); first += 3) {
        std::array<Vector3, 3> corners;
        Bounds box;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            corners[corner] = a_LocalToWorld.TransformPoint(a_Mesh.positions.at(a_Mesh.indices[first + corner]));
            box.Include(corners[corner]);
        }
        // A negative component is a gap on that axis. With bounds 0 to 3, a box from 2 to 5 shares
        // 1 and is kept whole, while one from 4 to 5 gives -1 and is dropped.
        const Vector3 shared = Min(box.max, a_Bounds.max) - Max(box.min, a_Bounds.min);
        const bool inside = a_Bounds.IsEmpty() || (shared.x >= 0 && shared.y >= 0 && shared.z >= 0);
        if (inside && std::ranges::all_of(corners, &Vector3::IsFinite))
            a_Corners.insert(a_Corners.end(), corners.begin(), corners.end());
    }
}

} // namespace

// Defined here, where WalkableSurface is complete, because the unique_ptr member has to be able to
// delete it.
NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

void NavMesh::AddGround(std::shared_ptr<const Mesh> a_Mesh, const Matrix4& a_LocalToWorld)
{
    m_Ground.push_back({std::move(a_Mesh), a_LocalToWorld});
    // Ends the life of any surface reference obtained earlier.
    m_Surface.reset();
}

std::optional<Vector3> NavMesh::NearestPoint(Vector3 a_Position, float a_MaxDistance)
{
    NavMesh* mesh = Nearest(a_Position, a_MaxDistance);
    return mesh ? mesh->Surface().NearestPoint(a_Position, a_MaxDistance) : std::nullopt;
}

NavMesh* NavMesh::Nearest(Vector3 a_Position, float a_MaxDistance)
{
    NavMesh* nearest = nullptr;
    for (NavMesh* mesh : Service<ActiveMeshes>().meshes) {
        if (const auto point = mesh->Surface().NearestPoint(a_Position, a_MaxDistance)) {
            nearest = mesh;
            // Later meshes are searched only within the best distance so far: after a hit at 4, a
            // limit of 10 becomes 4.
            a_MaxDistance = Distance(*point, a_Position);
        }
    }
    return nearest;
}

void NavMesh::OnEnabled() { Service<ActiveMeshes>().meshes.push_back(this); }

// The list holds raw pointers, so a mesh must leave it here.
void NavMesh::OnDisabled() { std::erase(Service<ActiveMeshes>().meshes, this); }

WalkableSurface& NavMesh::Surface()
{
    if (!m_Surface) {
        std::vector<Vector3> corners;
        for (const Ground& ground : m_Ground)
            AppendTriangles(corners, *ground.mesh, ground.localToWorld, m_Settings.bounds);
        m_Surface = std::make_unique<WalkableSurface>(std::move(corners), m_Settings);
        // An empty surface is kept too, so this is logged once for each build, not on every query.
        if (m_Surface->IsEmpty())
            Log::Error("The navigation mesh has no ground that can be walked on.", this);
    }
    return *m_Surface;
}

} // namespace engine
