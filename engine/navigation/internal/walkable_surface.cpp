#include "engine/navigation/internal/walkable_surface.h"

#include "engine/navigation/internal/nav_mesh_builder.h"

namespace engine {

namespace {

constexpr int MAX_SEARCH_NODES = 2048;
constexpr int MAX_PATH_POLYGONS = 256;
constexpr int MAX_CORNERS = 32;

/// The most that the mesh's height is expected to differ from the ground's.
constexpr float HEIGHT_SLACK = 3;

/// Half the width of the column in which a point counts as being right over the mesh.
constexpr float COLUMN_REACH = 0.01f;

/// The library turns down a search of unlimited size.
constexpr float MAX_REACH = 100000;

} // namespace

WalkableSurface::WalkableSurface(std::vector<Vector3> a_Corners, const NavMeshSettings& a_Settings)
    : m_Ground(std::move(a_Corners))
{
    Bounds bounds = m_Ground.GetBounds();
    if (!a_Settings.bounds.IsEmpty())
        bounds = {Max(bounds.min, a_Settings.bounds.min), Min(bounds.max, a_Settings.bounds.max)};
    bounds.min.y -= a_Settings.cellHeight;
    bounds.max.y += a_Settings.agentHeight;
    m_IsBuilt = BuildNavMesh(m_Mesh, m_Ground.Corners(), bounds, a_Settings) &&
                dtStatusSucceed(m_Query.init(&m_Mesh, MAX_SEARCH_NODES));
}

std::optional<Vector3> WalkableSurface::NearestPoint(Vector3 a_Position, float a_MaxDistance) const
{
    const auto location = Locate(a_Position, a_MaxDistance);
    if (!location)
        return std::nullopt;
    const Vector3 point = OnGround(location->point);
    return Distance(point, a_Position) <= a_MaxDistance ? std::optional(point) : std::nullopt;
}

std::vector<Vector3> WalkableSurface::FindPath(Vector3 a_From, Vector3 a_To, float a_SearchDistance) const
{
    const auto from = Locate(a_From, a_SearchDistance);
    auto to = Locate(a_To, a_SearchDistance);
    if (!from || !to)
        return {};

    // The search weighs polygons by the middles of their edges, and may bend a way that could run straight.
    std::array<dtPolyRef, MAX_PATH_POLYGONS> polygons{};
    int polygonCount = 0;
    float reached = 0;
    Vector3 wallNormal;
    m_Query.raycast(from->polygon, &from->point.x, &to->point.x, &m_Filter, &reached, &wallNormal.x, polygons.data(),
                    &polygonCount, MAX_PATH_POLYGONS);
    if (reached >= 1 && polygonCount > 0 && polygons[std::size_t(polygonCount - 1)] == to->polygon)
        return {to->point};

    m_Query.findPath(from->polygon, to->polygon, &from->point.x, &to->point.x, &m_Filter, polygons.data(),
                     &polygonCount, MAX_PATH_POLYGONS);
    if (polygonCount == 0)
        return {};

    // This ends on the last polygon's edge when the destination is beyond it.
    std::vector<Vector3> corners(MAX_CORNERS);
    int cornerCount = 0;
    m_Query.findStraightPath(&from->point.x, &to->point.x, polygons.data(), polygonCount, &corners[0].x, nullptr,
                             nullptr, &cornerCount, MAX_CORNERS);
    corners.resize(std::size_t(cornerCount));
    return corners;
}

Vector3 WalkableSurface::Slide(Vector3 a_From, Vector3 a_Motion) const
{
    const auto from = Locate(a_From, HEIGHT_SLACK);
    if (!from)
        return a_From;
    const Vector3 wanted = from->point + a_Motion;
    Vector3 end = from->point;
    std::array<dtPolyRef, 16> visited{};
    int visitedCount = 0;
    m_Query.moveAlongSurface(from->polygon, &from->point.x, &wanted.x, &m_Filter, &end.x, visited.data(), &visitedCount,
                             int(visited.size()));
    return OnGround(end.WithY(a_From.y));
}

std::optional<WalkableSurface::Location> WalkableSurface::Locate(Vector3 a_Position, float a_MaxDistance) const
{
    if (!m_IsBuilt || !a_Position.IsFinite() || !(a_MaxDistance >= 0))
        return std::nullopt;

    // What lies right below comes first: on a slope, the nearest point in space would pull a standing agent aside.
    const float reach = std::min(a_MaxDistance, MAX_REACH);
    const Vector3 column{COLUMN_REACH, HEIGHT_SLACK, COLUMN_REACH};
    std::array<dtPolyRef, 32> candidates{};
    int candidateCount = 0;
    m_Query.queryPolygons(&a_Position.x, &column.x, &m_Filter, candidates.data(), &candidateCount,
                          int(candidates.size()));
    std::optional<Location> nearest;
    for (const dtPolyRef polygon : std::span(candidates.data(), std::size_t(candidateCount))) {
        Location location{polygon};
        m_Query.closestPointOnPolyBoundary(polygon, &a_Position.x, &location.point.x);
        if (Distance(location.point.XZ(), a_Position.XZ()) > COLUMN_REACH)
            continue;
        m_Query.getPolyHeight(polygon, &location.point.x, &location.point.y);
        if (!nearest || Distance(location.point, a_Position) < Distance(nearest->point, a_Position))
            nearest = location;
    }
    if (nearest)
        return nearest;

    const Vector3 box{reach, reach + HEIGHT_SLACK, reach};
    Location location;
    m_Query.findNearestPoly(&a_Position.x, &box.x, &m_Filter, &location.polygon, &location.point.x);
    return location.polygon != 0 ? std::optional(location) : std::nullopt;
}

Vector3 WalkableSurface::OnGround(Vector3 a_Point) const
{
    return a_Point.WithY(m_Ground.HeightAt(a_Point).value_or(a_Point.y));
}

} // namespace engine
