/*
 * Answers how high the ground is at a point by testing the triangles listed for one cell of a flat
 * grid. The constructor enters each triangle in every cell that its bounding box touches, so a
 * query need not look at neighbouring cells. Both sides find their cells through CellAlong, which
 * makes them round alike.
 */
#include "engine/navigation/internal/ground_heights.h"

namespace engine {

namespace {

constexpr int X = 0, Z = 2;
constexpr std::size_t CORNERS_PER_CELL = 12;

/// Lets a point on an edge belong to both of its triangles in spite of rounding.
constexpr float EDGE_TOLERANCE = 0.0001f;

std::optional<float> HeightOnTriangle(Vector3 a_Point, Vector3 a_A, Vector3 a_B, Vector3 a_C)
{
    // Twice the triangle's area as seen from above, positive for a face that looks up. Walls,
    // undersides and triangles without area are dropped here, which also prevents a division by
    // zero.
    const float area = Cross(a_B - a_A, a_C - a_A).y;
    if (area <= 0)
        return std::nullopt;
    const float b = Cross(a_Point - a_A, a_C - a_A).y / area;
    const float c = Cross(a_B - a_A, a_Point - a_A).y / area;
    if (std::min({b, c, 1 - b - c}) < -EDGE_TOLERANCE)
        return std::nullopt;
    // The corners' heights weighted by b and c: with heights 1, 3 and 1, b = 0.5 and c = 0.25 give
    // 2.
    return a_A.y + (a_B.y - a_A.y) * b + (a_C.y - a_A.y) * c;
}

} // namespace

GroundHeights::GroundHeights(std::vector<Vector3> a_Corners) : m_Corners(std::move(a_Corners))
{
    for (const Vector3& corner : m_Corners)
        m_Bounds.Include(corner);
    // Aims at about four triangles a cell: 1200 corners make 11 cells a side. Without corners
    // there is still one cell.
    m_CellsPerSide = 1 + int(std::sqrt(float(m_Corners.size() / CORNERS_PER_CELL)));
    m_Cells.resize(std::size_t(m_CellsPerSide * m_CellsPerSide));

    for (std::uint32_t first = 0; first < m_Corners.size(); first += 3) {
        const Vector3 min = Min(m_Corners[first], Min(m_Corners[first + 1], m_Corners[first + 2]));
        const Vector3 max = Max(m_Corners[first], Max(m_Corners[first + 1], m_Corners[first + 2]));
        for (int row = CellAlong(Z, min.z); row <= CellAlong(Z, max.z); ++row) {
            for (int column = CellAlong(X, min.x); column <= CellAlong(X, max.x); ++column)
                m_Cells[std::size_t(row * m_CellsPerSide + column)].push_back(first);
        }
    }
}

std::optional<float> GroundHeights::HeightAt(Vector3 a_Point) const
{
    std::optional<float> nearest;
    const int cell = CellAlong(Z, a_Point.z) * m_CellsPerSide + CellAlong(X, a_Point.x);
    for (const std::uint32_t first : m_Cells[std::size_t(cell)]) {
        const auto height = HeightOnTriangle(a_Point, m_Corners[first], m_Corners[first + 1], m_Corners[first + 2]);
        if (height && (!nearest || std::abs(*height - a_Point.y) < std::abs(*nearest - a_Point.y)))
            nearest = height;
    }
    return nearest;
}

int GroundHeights::CellAlong(int a_Axis, float a_Coordinate) const
{
    const float share = InverseLerp(m_Bounds.min[a_Axis], m_Bounds.max[a_Axis], a_Coordinate);
    // The far edge has a share of 1, which would fall one past the last cell.
    return std::min(int(share * float(m_CellsPerSide)), m_CellsPerSide - 1);
}

} // namespace engine
