/*
 * Turns a soup of triangles into a Detour navigation mesh by way of Recast. FindFloor rasterises
 * the triangles into cells and keeps those with room for the agent. BuildNavMesh then traces
 * regions, contours, polygons and finer heights from them, each step using the results of earlier
 * ones, and Assemble packs the outcome for Detour. The first step that fails ends the chain with
 * false, and the intermediate results are freed in either case.
 */
#include "engine/navigation/internal/nav_mesh_builder.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <numeric>

namespace engine {

namespace {

// In cells.
constexpr int MIN_REGION_AREA = 8;
constexpr int MAX_EDGE_LENGTH = 60;
constexpr float MAX_EDGE_ERROR = 1.3f;
// These two become world units in BuildNavMesh, multiplied by the cell's size and height: with
// cells 0.3 wide, the spacing is 3.
constexpr float DETAIL_SPACING = 10;
constexpr float DETAIL_ERROR = 4;

// Detour's filters pass a polygon only if it shares a flag with them, so one with no flags could
// not be walked on.
constexpr unsigned short WALKABLE_FLAG = 1;

// Recast's objects must go back through their own free functions, so each pointer carries the
// matching one.
template <class T> using Owned = std::unique_ptr<T, void (*)(T*)>;

/// The agent's measures in cells.
struct Clearance {
    // Rounding up errs on the side of more room: a height of 1.8 in cells of 0.25 is 8 cells, and
    // a radius of 0.5 in cells of 0.3 is 2. Recast needs a height of at least 3 cells.
    explicit Clearance(const NavMeshSettings& a_Settings)
        : height(std::max(3, int(std::ceil(a_Settings.agentHeight / a_Settings.cellHeight)))),
          radius(int(std::ceil(a_Settings.agentRadius / a_Settings.cellSize)))
    {
        // The steepest slope that is allowed must not read as a flight of steps that are too high.
        const float slopeRise = 2 * a_Settings.cellSize * std::tan(std::min(a_Settings.maxSlope, 70.0f) * DEG_TO_RAD);
        // With cells 0.3 wide and 0.25 high, a slope of 45 degrees gives a rise of 0.6 and so a
        // climb of 3 cells, even if maxStep is 0.4. The limit of 70 degrees is there because the
        // tangent grows without bound towards 90.
        climb = int(std::ceil(std::max(a_Settings.maxStep, slopeRise) / a_Settings.cellHeight));
    }

    int height, radius, climb = 0;
};

/// The cells on which an agent can stand.
bool FindFloor(rcContext& a_Context, rcCompactHeightfield& a_Floor, std::span<const Vector3> a_Corners,
               const Bounds& a_Bounds, const NavMeshSettings& a_Settings)
{
    const Clearance agent(a_Settings);
    // Recast takes plain floats, so a Vector3 has to be exactly three of them in a row. The first
    // corner is read here, hence the caller's test for an empty span.
    const float *min = &a_Bounds.min.x, *max = &a_Bounds.max.x, *corners = &a_Corners[0].x;
    int width = 0, depth = 0;
    rcCalcGridSize(min, max, a_Settings.cellSize, &width, &depth);
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    if (width <= 0 || depth <= 0 ||
        !rcCreateHeightfield(&a_Context, *solid, width, depth, min, max, a_Settings.cellSize, a_Settings.cellHeight))
        return false;

    const int cornerCount = int(a_Corners.size()), triangleCount = cornerCount / 3;
    std::vector<int> indices(a_Corners.size());
    // Corners are not shared between triangles, so the indices simply count up.
    std::iota(indices.begin(), indices.end(), 0);
    // Triangles start as unwalkable, and the call below marks those that are flat enough. The
    // steep ones are rasterised all the same, since they stand in the way.
    std::vector<unsigned char> areas(a_Corners.size() / 3, RC_NULL_AREA);
    rcMarkWalkableTriangles(&a_Context, a_Settings.maxSlope, corners, cornerCount, indices.data(), triangleCount,
                            areas.data());
    if (!rcRasterizeTriangles(&a_Context, corners, areas.data(), triangleCount, *solid, agent.climb))
        return false;

    // The first filter lets the agent step onto low obstacles, the second takes away floor with
    // too little headroom. Both change the spans from which the compact field is built, so they
    // come before it.
    rcFilterLowHangingWalkableObstacles(&a_Context, agent.climb, *solid);
    rcFilterWalkableLowHeightSpans(&a_Context, agent.height, *solid);
    // The erosion moves the floor's edge in by the agent's radius, so that its centre may go right
    // up to the edge of the mesh.
    return rcBuildCompactHeightfield(&a_Context, agent.height, agent.climb, *solid, a_Floor) &&
           rcErodeWalkableArea(&a_Context, agent.radius, a_Floor);
}

bool Assemble(dtNavMesh& a_Mesh, rcPolyMesh& a_Polygons, const rcPolyMeshDetail& a_Detail,
              const NavMeshSettings& a_Settings)
{
    std::fill_n(a_Polygons.flags, a_Polygons.npolys, WALKABLE_FLAG);

    dtNavMeshCreateParams params{};
    params.verts = a_Polygons.verts;
    params.vertCount = a_Polygons.nverts;
    params.polys = a_Polygons.polys;
    params.polyAreas = a_Polygons.areas;
    params.polyFlags = a_Polygons.flags;
    params.polyCount = a_Polygons.npolys;
    params.nvp = a_Polygons.nvp;
    params.detailMeshes = a_Detail.meshes;
    params.detailVerts = a_Detail.verts;
    params.detailVertsCount = a_Detail.nverts;
    params.detailTris = a_Detail.tris;
    params.detailTriCount = a_Detail.ntris;
    // Unlike the clearance in FindFloor, these three are in world units.
    params.walkableHeight = a_Settings.agentHeight;
    params.walkableRadius = a_Settings.agentRadius;
    params.walkableClimb = a_Settings.maxStep;
    params.cs = a_Settings.cellSize;
    params.ch = a_Settings.cellHeight;
    params.buildBvTree = true;
    rcVcopy(params.bmin, a_Polygons.bmin);
    rcVcopy(params.bmax, a_Polygons.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size))
        return false;
    // On success the mesh owns the data and frees it with the tile. Otherwise it still belongs to
    // this function.
    if (dtStatusSucceed(a_Mesh.init(data, size, DT_TILE_FREE_DATA)))
        return true;
    dtFree(data);
    return false;
}

} // namespace

bool BuildNavMesh(dtNavMesh& a_Mesh, std::span<const Vector3> a_Corners, const Bounds& a_Bounds,
                  const NavMeshSettings& a_Settings)
{
    // Written as a negation so that a cell size that is not a number is refused too.
    if (a_Corners.empty() || !(a_Settings.cellSize > 0 && a_Settings.cellHeight > 0))
        return false;

    // The argument turns off Recast's logging and timers.
    rcContext context(false);
    const Owned<rcCompactHeightfield> floor(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);

    // Layer regions are much quicker to find than watershed ones, and as good on open ground.
    return FindFloor(context, *floor, a_Corners, a_Bounds, a_Settings) &&
           rcBuildLayerRegions(&context, *floor, 0, MIN_REGION_AREA) &&
           rcBuildContours(&context, *floor, MAX_EDGE_ERROR, MAX_EDGE_LENGTH, *contours) && contours->nconts > 0 &&
           rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons) &&
           rcBuildPolyMeshDetail(&context, *polygons, *floor, DETAIL_SPACING * a_Settings.cellSize,
                                 DETAIL_ERROR * a_Settings.cellHeight, *detail) &&
           Assemble(a_Mesh, *polygons, *detail, a_Settings);
}

} // namespace engine
