#pragma once

#include "engine/navigation/nav_mesh.h"

#include <recastnavigation/DetourNavMesh.h>

#include <span>

namespace engine {

/// Fills an empty mesh from triangles of three corners each. False when nothing in the bounds can be walked on.
bool BuildNavMesh(dtNavMesh& a_Mesh, std::span<const Vector3> a_Corners, const Bounds& a_Bounds,
                  const NavMeshSettings& a_Settings);

} // namespace engine
