#pragma once

#include "engine/math/shapes.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

/// The ground's own triangles, sorted into a grid. A navigation mesh only approximates their heights, which would
/// leave an agent's feet in the air or under the ground.
class GroundHeights {
public:
    /// Three corners for each triangle.
    explicit GroundHeights(std::vector<Vector3> a_Corners);

    const std::vector<Vector3>& Corners() const { return m_Corners; }
    const Bounds& GetBounds() const { return m_Bounds; }

    /// The height of the upward face over or under a point that is nearest to it.
    std::optional<float> HeightAt(Vector3 a_Point) const;

private:
    int CellAlong(int a_Axis, float a_Coordinate) const;

    std::vector<Vector3> m_Corners;
    Bounds m_Bounds;
    int m_CellsPerSide = 1;

    /// For each cell, the first corner of every triangle that may cover it.
    std::vector<std::vector<std::uint32_t>> m_Cells;
};

} // namespace engine
