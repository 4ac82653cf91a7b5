/*
 * Cuts the land into triangles once, in the constructor, and answers later questions from what it
 * stored. Two huge right-angled triangles are halved until they suit their distance from the area;
 * each corner is nudged and set on the height function. The triangles are then filed into a grid
 * of buckets, which has to come last, as it reads the finished points. Heights go through the
 * buckets and fall back on the function, while normals come from the function alone.
 */
#include "content/scenery/terrain.h"

#include "content/kit/noise.h"
#include "engine/render/mesh.h"

#include <unordered_map>

using namespace engine;

namespace content {
namespace {

constexpr float LEAST_REACH = 2500;

/// How much wider a triangle may be for each metre that it lies outside the area. Neighbours are sure
/// to share their corners only while this stays below 0.8.
constexpr float GROWTH = 0.17f;

/// As a share of a point's spacing. Any more could fold a triangle over.
constexpr float JITTER = 0.17f;

constexpr int BUCKETS_A_SIDE = 96;
constexpr float BUCKET_MARGIN_IN_CELLS = 70;

float Turn(Vector2 a_A, Vector2 a_B) { return a_A.x * a_B.y - a_A.y * a_B.x; }

} // namespace

/// Halves right-angled triangles across their longest edge until they are small enough. The two that
/// share such an edge judge it by its middle, so they agree, and no cracks open.
class Terrain::Triangulator {
public:
    explicit Triangulator(Terrain& a_Terrain) : m_Terrain(a_Terrain)
    {
        // Doubling keeps the reach a power of two, so that halving an edge lands on whole nodes.
        // With cells of 1 and an area of 30 by 40 it must cover 2550, and becomes 4096.
        int reach = 1;
        while (float(reach) * a_Terrain.m_CellSize < LEAST_REACH + a_Terrain.m_Area.Size().Length())
            reach *= 2;
        const Node a{-reach, -reach}, b{-reach, reach}, c{reach, reach}, d{reach, -reach};
        Split(b, c, a);
        Split(d, a, c);
    }

private:
    /// A place on the grid of cells around the area's centre.
    struct Node {
        int x, z;
    };

    Vector2 PlaceOf(Node a_Node) const
    {
        return m_Terrain.m_Area.Centre() + Vector2{float(a_Node.x), float(a_Node.z)} * m_Terrain.m_CellSize;
    }

    float LongestEdgeAt(Vector2 a_Place) const
    {
        // Within the area, 1.5 cells lies between a cell's diagonal, 1.41, and two cells, so the
        // splitting stops before it would halve an edge one cell long. With cells of 1, the limit
        // at 100 outside is 18.5.
        return m_Terrain.m_CellSize * 1.5f + GROWTH * DistanceOutside(m_Terrain.m_Area, a_Place);
    }

    void Split(Node a_Apex, Node a_Left, Node a_Right)
    {
        const Node middle{(a_Left.x + a_Right.x) / 2, (a_Left.z + a_Right.z) / 2};
        if (Distance(PlaceOf(a_Left), PlaceOf(a_Right)) <= LongestEdgeAt(PlaceOf(middle))) {
            m_Terrain.m_Triangles.push_back({PointAt(a_Apex), PointAt(a_Left), PointAt(a_Right)});
            return;
        }
        // The middle becomes the right-angled corner of both halves, and this order of corners
        // keeps them clockwise.
        Split(middle, a_Apex, a_Left);
        Split(middle, a_Right, a_Apex);
    }

    std::uint32_t PointAt(Node a_Node)
    {
        // Both go through 32 unsigned bits first, or a negative z would spread its sign over the
        // bits of x.
        const std::uint64_t key = std::uint64_t(std::uint32_t(a_Node.x)) << 32 | std::uint32_t(a_Node.z);
        const auto [entry, isNew] = m_Known.try_emplace(key, std::uint32_t(m_Terrain.m_Points.size()));
        if (isNew) {
            const float spacing = std::max(LongestEdgeAt(PlaceOf(a_Node)) * 0.48f, m_Terrain.m_CellSize);
            const Vector3 seed{float(a_Node.x) / 1000, 0, float(a_Node.z) / 1000};
            // The nudge hangs on the node alone, and the splitting judges unmoved places, so it
            // cannot change which triangles arise. The height is taken where the point ends up.
            const Vector2 place = PlaceOf(a_Node) + Vector2{Speckle(seed, 1), Speckle(seed, 2)} * (spacing * JITTER);
            m_Terrain.m_Points.push_back({{place.x, m_Terrain.m_Land(place), place.y}, spacing});
        }
        return entry->second;
    }

    Terrain& m_Terrain;
    std::unordered_map<std::uint64_t, std::uint32_t> m_Known;
};

Terrain::Terrain(HeightFunction a_Land, Rect a_Area, float a_CellSize)
    : m_Land(std::move(a_Land)), m_Area(a_Area), m_CellSize(a_CellSize),
      m_BucketArea(Grown(a_Area, a_CellSize * BUCKET_MARGIN_IN_CELLS))
{
    const Triangulator triangulator(*this);
    FillBuckets();
}

Rect Terrain::Footprint(const Triangle& a_Triangle) const
{
    Bounds bounds;
    for (const std::uint32_t corner : a_Triangle)
        bounds.Include(m_Points[corner].position);
    return Rect::FromCorners(bounds.min.XZ(), bounds.max.XZ());
}

std::array<int, 2> Terrain::BucketOf(Vector2 a_Place) const
{
    const auto along = [](float a_Offset, float a_Length) {
        // -1 and 96 stand for beyond the grid. A triangle wholly to one side gets the same one at
        // both ends, and the loops of FillBuckets run empty.
        return int(Clamp(std::floor(a_Offset / a_Length * BUCKETS_A_SIDE), -1, BUCKETS_A_SIDE));
    };
    return {along(a_Place.x - m_BucketArea.x, m_BucketArea.width),
            along(a_Place.y - m_BucketArea.y, m_BucketArea.height)};
}

void Terrain::FillBuckets()
{
    m_Buckets.resize(BUCKETS_A_SIDE * BUCKETS_A_SIDE);
    for (std::uint32_t i = 0; i < m_Triangles.size(); ++i) {
        const Rect footprint = Footprint(m_Triangles[i]);
        const auto [left, near] = BucketOf(footprint.Min());
        const auto [right, far] = BucketOf(footprint.Max());
        for (int z = std::max(near, 0); z <= std::min(far, BUCKETS_A_SIDE - 1); ++z) {
            for (int x = std::max(left, 0); x <= std::min(right, BUCKETS_A_SIDE - 1); ++x)
                m_Buckets[z * BUCKETS_A_SIDE + x].push_back(i);
        }
    }
}

float Terrain::HeightAt(Vector2 a_Place) const
{
    if (!m_BucketArea.Contains(a_Place))
        return m_Land(a_Place);
    const auto [x, z] = BucketOf(a_Place);
    for (const std::uint32_t index :
         m_Buckets[std::min(z, BUCKETS_A_SIDE - 1) * BUCKETS_A_SIDE + std::min(x, BUCKETS_A_SIDE - 1)]) {
        const Triangle& triangle = m_Triangles[index];
        const Vector3 corner = m_Points[triangle[0]].position;
        const Vector3 first = m_Points[triangle[1]].position - corner, second = m_Points[triangle[2]].position - corner;
        const Vector2 offset = a_Place - corner.XZ();
        const float area = Turn(first.XZ(), second.XZ());
        // The place is the corner plus u of the first edge and v of the second, and lies inside
        // while u, v and what they leave of 1 are not negative. The small tolerance keeps a place
        // on a shared edge from slipping between two triangles.
        const float u = Turn(offset, second.XZ()) / area, v = Turn(first.XZ(), offset) / area;
        if (std::min({u, v, 1 - u - v}) > -0.0001f)
            return corner.y + first.y * u + second.y * v;
    }
    return m_Land(a_Place);
}

Vector3 Terrain::NormalAt(Vector2 a_Place, float a_Reach) const
{
    // Leans away from the climb: where the land rises 0.5 a metre along x, a reach of 0.3 gives
    // (-0.3, 0.6, 0) before it is normalised.
    const Vector2 alongX{a_Reach, 0}, alongZ{0, a_Reach};
    return Vector3{m_Land(a_Place - alongX) - m_Land(a_Place + alongX), 2 * a_Reach,
                   m_Land(a_Place - alongZ) - m_Land(a_Place + alongZ)}
        .Normalised();
}

std::shared_ptr<Mesh> Terrain::MeshWithin(Rect a_Area) const
{
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Ground";
    std::unordered_map<std::uint32_t, std::uint32_t> vertexOf;
    for (const Triangle& triangle : m_Triangles) {
        const Rect footprint = Footprint(triangle);
        // Keeps the triangles whose footprint overlaps the area: for an area from 0 to 10 and a
        // footprint 2 wide, its least edge must lie from -2 to 10.
        if (!Rect::FromCorners(a_Area.Min() - footprint.Size(), a_Area.Max()).Contains(footprint.Min()))
            continue;
        for (const std::uint32_t corner : triangle) {
            const auto [entry, isNew] = vertexOf.try_emplace(corner, std::uint32_t(mesh->VertexCount()));
            if (isNew)
                mesh->positions.push_back(m_Points[corner].position);
            mesh->indices.push_back(entry->second);
        }
    }
    return mesh;
}

} // namespace content
