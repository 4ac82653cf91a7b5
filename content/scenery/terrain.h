#pragma once

#include "content/scenery/landform.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class Mesh;
}

namespace content {

/// The land as irregular triangles: fine within an area, and ever larger from there to the horizon.
class Terrain {
public:
    struct Point {
        engine::Vector3 position;
        float spacing = 0; ///< About how far its neighbours are.
    };

    /// Indices of points, clockwise from above.
    using Triangle = std::array<std::uint32_t, 3>;

    Terrain(HeightFunction a_Land, engine::Rect a_Area, float a_CellSize);

    /// The height of the triangles that are drawn, so that nothing floats or sinks. Far from the area,
    /// that of the function.
    float HeightAt(engine::Vector2 a_Place) const;

    /// The function's own, and smooth.
    float LandAt(engine::Vector2 a_Place) const { return m_Land(a_Place); }
    engine::Vector3 NormalAt(engine::Vector2 a_Place, float a_Reach = 0.3f) const;

    /// The triangles that reach into an area, in world space, for colliders and navigation.
    std::shared_ptr<engine::Mesh> MeshWithin(engine::Rect a_Area) const;

    engine::Rect Area() const { return m_Area; }
    float CellSize() const { return m_CellSize; }
    const std::vector<Point>& Points() const { return m_Points; }
    const std::vector<Triangle>& Triangles() const { return m_Triangles; }

private:
    class Triangulator;

    engine::Rect Footprint(const Triangle& a_Triangle) const;
    std::array<int, 2> BucketOf(engine::Vector2 a_Place) const;
    void FillBuckets();

    HeightFunction m_Land;
    engine::Rect m_Area;
    float m_CellSize;
    std::vector<Point> m_Points;
    std::vector<Triangle> m_Triangles;

    engine::Rect m_BucketArea;
    std::vector<std::vector<std::uint32_t>> m_Buckets; ///< For each square of a grid, the triangles over it.
};

} // namespace content
