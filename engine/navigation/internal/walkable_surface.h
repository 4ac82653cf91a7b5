#pragma once

#include "engine/navigation/internal/ground_heights.h"
#include "engine/navigation/nav_mesh.h"

#include <recastnavigation/DetourNavMeshQuery.h>

namespace engine {

/// A built navigation mesh and the questions that can be put to it. Points come back at the ground's own height.
class WalkableSurface {
public:
    /// Three corners for each triangle of the ground.
    WalkableSurface(std::vector<Vector3> a_Corners, const NavMeshSettings& a_Settings);

    bool IsEmpty() const { return !m_IsBuilt; }
    std::optional<Vector3> NearestPoint(Vector3 a_Position, float a_MaxDistance) const;

    /// The corners of the way to the point nearest `a_To` that can be reached; none if no mesh is near either end.
    std::vector<Vector3> FindPath(Vector3 a_From, Vector3 a_To, float a_SearchDistance) const;

    /// Where a short move from a point on the mesh ends when it slides along the mesh's edges.
    Vector3 Slide(Vector3 a_From, Vector3 a_Motion) const;

private:
    struct Location {
        dtPolyRef polygon = 0;
        Vector3 point;
    };

    std::optional<Location> Locate(Vector3 a_Position, float a_MaxDistance) const;
    Vector3 OnGround(Vector3 a_Point) const;

    GroundHeights m_Ground;
    dtNavMesh m_Mesh;
    dtNavMeshQuery m_Query;
    dtQueryFilter m_Filter;
    bool m_IsBuilt = false;
};

} // namespace engine
