/*
 * Models a shape as two lists: vertices with a position, a skin and a uv, and faces of three or
 * four corners that point at vertices by index and carry their own colours. Edits go over one of
 * the lists and return the shape, while Add appends another shape's lists behind its own. Normals
 * aren't stored: Describe and Build work them out from the positions of the moment, so they follow
 * an earlier move or warp.
 */
#include "content/kit/shape.h"

#include "content/kit/noise.h"
#include "engine/render/mesh.h"

#include <limits>

using namespace engine;

namespace content {
namespace {

/// Unlike `Normalised`, this works for the area of a face a millimetre across.
Vector3 UnitNormal(Vector3 a_AreaNormal)
{
    const float length = a_AreaNormal.Length();
    // A face without area has no direction; it gets up rather than a division by zero.
    return length > 0 ? a_AreaNormal / length : Vector3::UP;
}

} // namespace

Shape::Index Shape::AddVertex(Vector3 a_Position, Skin a_Skin)
{
    m_Vertices.push_back({a_Position, a_Skin});
    return Index(m_Vertices.size() - 1);
}

void Shape::AddTriangle(Index a_A, Index a_B, Index a_C, Color a_Color)
{
    m_Faces.push_back({{{{a_A, a_Color}, {a_B, a_Color}, {a_C, a_Color}, {}}}, 3});
}

void Shape::AddQuad(Index a_A, Index a_B, Index a_C, Index a_D, Color a_Color)
{
    m_Faces.push_back({{{{a_A, a_Color}, {a_B, a_Color}, {a_C, a_Color}, {a_D, a_Color}}}, 4});
}

Shape& Shape::Add(const Shape& a_Other)
{
    // Inserting a vector's own range into itself is undefined, and the loop below would grow the
    // list it walks, so a shape added to itself is copied first.
    if (&a_Other == this)
        return Add(Shape(a_Other));
    const Index offset = Index(m_Vertices.size());
    m_Vertices.insert(m_Vertices.end(), a_Other.m_Vertices.begin(), a_Other.m_Vertices.end());
    // With 8 vertices here already, corner 2 of the added shape becomes 10.
    for (const Face& face : a_Other.m_Faces)
        for (Corner& corner : m_Faces.emplace_back(face))
            corner.vertex += offset;
    return *this;
}

Shape& Shape::Add(const Shape& a_Other, Vector3 a_Position, Quaternion a_Rotation, float a_Scale)
{
    // Read before Add, since the vertices from here on are the copy. With scale 2, no turn and
    // position (0, 3, 0), a point at (1, 0, 0) lands at (2, 3, 0).
    const size_t first = m_Vertices.size();
    Add(a_Other);
    for (size_t index = first; index < m_Vertices.size(); ++index)
        m_Vertices[index].position = a_Position + a_Rotation * (m_Vertices[index].position * a_Scale);
    return *this;
}

Shape& Shape::Move(Vector3 a_Offset)
{
    return Warp([&](Vector3 a_Position) { return a_Position + a_Offset; });
}

Shape& Shape::Turn(Quaternion a_Rotation)
{
    return Warp([&](Vector3 a_Position) { return a_Rotation * a_Position; });
}

Shape& Shape::Turn(float a_Pitch, float a_Yaw, float a_Roll) { return Turn(Quaternion::Euler(a_Pitch, a_Yaw, a_Roll)); }

Shape& Shape::Scale(Vector3 a_Factors)
{
    // One or three negative factors reverse the winding, so the corners are turned to match; two
    // amount to a half turn and need nothing. {-1, 1, 1} flips, {-1, -1, 1} doesn't.
    if (a_Factors.x * a_Factors.y * a_Factors.z < 0)
        TurnInsideOut();
    return Warp([&](Vector3 a_Position) { return engine::Scale(a_Position, a_Factors); });
}

// Changes positions only: uvs and skins that were set by position earlier keep their values.
Shape& Shape::Warp(const std::function<Vector3(Vector3)>& a_Warp)
{
    for (Vertex& vertex : m_Vertices)
        vertex.position = a_Warp(vertex.position);
    return *this;
}

Shape& Shape::Roughen(float a_Amount, int a_Seed)
{
    return Warp([&](Vector3 a_Position) {
        // Each axis reads its own noise: seed 2 uses 6, 7 and 8, and seed 3 goes on from 9, so
        // neighbouring seeds don't share an axis.
        const auto along = [&](int a_Axis) { return Speckle(a_Position, a_Seed * 3 + a_Axis); };
        return a_Position + Vector3{along(0), along(1), along(2)} * a_Amount;
    });
}

// Vertices on x = 0 end up there twice, unjoined, as the copy brings its own.
Shape& Shape::AddMirrorImage() { return Add(Shape(*this).Scale({-1, 1, 1})); }

// The backs have vertices of their own. If they shared the fronts', the opposite normals would
// cancel out under Smooth.
Shape& Shape::AddBackFaces() { return Add(Shape(*this).TurnInsideOut()); }

// Reverses the winding by swapping the second corner with the last: 0 1 2 becomes 0 2 1, and 0 1 2
// 3 becomes 0 3 2 1. Colours travel with their corners.
Shape& Shape::TurnInsideOut()
{
    // The first corner stays first, so a quad keeps its diagonal.
    for (Face& face : m_Faces)
        std::swap(face.corners[1], face.corners[face.count - 1u]);
    return *this;
}

// Vertices that lose their last face stay in the list, so the indices of the others remain valid.
// Build reaches vertices through faces and leaves such strays out.
Shape& Shape::RemoveFaces(const std::function<bool(const Facet&)>& a_IsUnwanted)
{
    std::erase_if(m_Faces, [&](const Face& a_Face) { return a_IsUnwanted(Describe(a_Face)); });
    return *this;
}

Shape& Shape::Paint(Color a_Color)
{
    return PaintVertices([&](Vector3) { return a_Color; });
}

Shape& Shape::PaintFaces(const std::function<Color(const Facet&)>& a_Painter)
{
    for (Face& face : m_Faces) {
        const Color color = a_Painter(Describe(face));
        for (Corner& corner : face)
            corner.color = color;
    }
    return *this;
}

Shape& Shape::PaintVertices(const std::function<Color(Vector3)>& a_Painter)
{
    // Painted once a vertex, so corners that meet there get one colour, which lets Build share
    // them when smooth.
    std::vector<Color> colors;
    colors.reserve(m_Vertices.size());
    for (const Vertex& vertex : m_Vertices)
        colors.push_back(a_Painter(vertex.position));
    for (Face& face : m_Faces)
        for (Corner& corner : face)
            corner.color = colors[corner.vertex];
    return *this;
}

Shape& Shape::Mottle(float a_Amount, int a_Seed)
{
    for (Face& face : m_Faces) {
        // Read at the centre, so a face's corners get one shade and keep their gradient. Painting
        // afterwards overwrites it.
        const float shade = 1 + a_Amount * Speckle(Describe(face).centre, a_Seed);
        for (Corner& corner : face)
            corner.color = corner.color.Shaded(shade);
    }
    return *this;
}

Shape& Shape::Smooth()
{
    // Faces added later keep their own flag, so smooth and faceted parts can be joined.
    for (Face& face : m_Faces)
        face.smooth = true;
    return *this;
}

Shape& Shape::MapUvs(const std::function<Vector2(Vector3)>& a_Mapping)
{
    for (Vertex& vertex : m_Vertices)
        vertex.uv = a_Mapping(vertex.position);
    return *this;
}

Shape& Shape::Bind(int a_Bone)
{
    // Drops any earlier blend: Skin{3} leaves the other share at 0, so bone 3 takes the full
    // weight.
    return Bind([&](Vector3, Skin) { return Skin{a_Bone}; });
}

Shape& Shape::Bind(const std::function<Skin(Vector3, Skin)>& a_Skinner)
{
    for (Vertex& vertex : m_Vertices)
        vertex.skin = a_Skinner(vertex.position, vertex.skin);
    return *this;
}

size_t Shape::TriangleCount() const
{
    size_t count = 0;
    for (const Face& face : m_Faces)
        count += face.count - 2u;
    return count;
}

Vector3 Shape::AreaNormal(const Face& a_Face) const
{
    const auto at = [&](size_t a_Corner) { return m_Vertices[a_Face.corners[a_Corner].vertex].position; };
    // A quad uses its diagonals, which also suits corners that aren't in one plane. On a unit
    // square they are 1.41 long and at right angles, so the result is 2 long, twice the area.
    return a_Face.count == 3 ? Cross(at(1) - at(0), at(2) - at(0)) : Cross(at(2) - at(0), at(3) - at(1));
}

Facet Shape::Describe(const Face& a_Face) const
{
    Vector3 sum;
    for (const Corner& corner : a_Face)
        sum += m_Vertices[corner.vertex].position;
    // Reports the first corner's colour alone, even where PaintVertices gave the corners different
    // ones.
    return {sum / float(a_Face.count), UnitNormal(AreaNormal(a_Face)), a_Face.corners[0].color};
}

std::shared_ptr<Mesh> Shape::Build(bool a_Skinned) const
{
    // Needs a pass of its own, as a vertex must have the sum of its smooth faces before its first
    // corner is emitted. The normals are added at area length, so large faces count for more.
    std::vector<Vector3> smoothNormals(m_Vertices.size());
    for (const Face& face : m_Faces)
        if (face.smooth)
            for (const Corner& corner : face)
                smoothNormals[corner.vertex] += AreaNormal(face);

    auto mesh = std::make_shared<Mesh>();
    const auto emit = [&](const Corner& a_Corner, Vector3 a_Normal) {
        const Vertex& vertex = m_Vertices[a_Corner.vertex];
        mesh->positions.push_back(vertex.position);
        mesh->normals.push_back(UnitNormal(a_Normal));
        mesh->colors.push_back(a_Corner.color);
        mesh->uvs.push_back(vertex.uv);
        if (a_Skinned) {
            const Skin& skin = vertex.skin;
            mesh->boneWeights.push_back({{skin.bone, skin.other, 0, 0}, {1 - skin.otherShare, skin.otherShare, 0, 0}});
        }
        return Index(mesh->positions.size() - 1);
    };

    // A smooth corner reuses the vertex that was last emitted for its place, if the colour is the same.
    constexpr Index NONE = std::numeric_limits<Index>::max();
    std::vector<Index> shared(m_Vertices.size(), NONE);
    const auto share = [&](const Corner& a_Corner) {
        Index& index = shared[a_Corner.vertex];
        // Only the latest colour is remembered: corners coloured red, blue, red at one vertex make
        // three vertices.
        if (index == NONE || mesh->colors[index] != a_Corner.color)
            index = emit(a_Corner, smoothNormals[a_Corner.vertex]);
        return index;
    };

    for (const Face& face : m_Faces) {
        const Vector3 normal = AreaNormal(face);
        std::array<Index, 4> at{};
        for (size_t corner = 0; corner < face.count; ++corner)
            at[corner] = face.smooth ? share(face.corners[corner]) : emit(face.corners[corner], normal);
        mesh->indices.insert(mesh->indices.end(), {at[0], at[1], at[2]});
        // Splits the quad along the diagonal from its first corner to its third.
        if (face.count == 4)
            mesh->indices.insert(mesh->indices.end(), {at[0], at[2], at[3]});
    }
    mesh->MarkChanged();
    return mesh;
}

} // namespace content
