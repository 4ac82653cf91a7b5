#pragma once

#include "engine/math/color.h"
#include "engine/math/quaternion.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Mesh;
}

namespace content {

/// The bones that move a vertex: one, or one and a share of another.
struct Skin {
    int bone = 0;
    int other = 0;
    float otherShare = 0;
};

/// What a painter is told about a face.
struct Facet {
    engine::Vector3 centre;
    engine::Vector3 normal;
    engine::Color color;
};

/// Coloured geometry while it is being modelled. Start from content/kit/primitives.h, chain the
/// operations, each of which changes the whole shape, `Add` the parts together and finish with `ToMesh`:
///
///     Shape rock = Ellipsoid({1, 0.6f, 0.8f}).Roughen(0.15f).Paint(STONE).Mottle(0.05f);
///     rock.Add(Ellipsoid({0.3f, 0.1f, 0.3f}).Paint(MOSS).Move({0, 0.55f, 0}));
class Shape {
public:
    using Index = std::uint32_t;

    Index AddVertex(engine::Vector3 a_Position, Skin a_Skin = {});

    /// Corners go clockwise as seen from the front. A quad is shaded as one facet.
    void AddTriangle(Index a_A, Index a_B, Index a_C, engine::Color a_Color = engine::Color::WHITE);
    void AddQuad(Index a_A, Index a_B, Index a_C, Index a_D, engine::Color a_Color = engine::Color::WHITE);

    Shape& Add(const Shape& a_Other);
    /// Adds a copy that is scaled, then turned, then moved.
    Shape& Add(const Shape& a_Other, engine::Vector3 a_Position, engine::Quaternion a_Rotation = {}, float a_Scale = 1);

    Shape& Move(engine::Vector3 a_Offset);
    /// About the origin, as is `Scale`.
    Shape& Turn(engine::Quaternion a_Rotation);
    Shape& Turn(float a_Pitch, float a_Yaw, float a_Roll);
    /// A negative factor mirrors the shape, and its faces still look outward.
    Shape& Scale(engine::Vector3 a_Factors);
    Shape& Scale(float a_Factor) { return Scale({a_Factor, a_Factor, a_Factor}); }
    /// Moves every vertex to where the function says.
    Shape& Warp(const std::function<engine::Vector3(engine::Vector3)>& a_Warp);
    /// Moves every vertex at random by up to `a_Amount`; vertices in one place stay together.
    Shape& Roughen(float a_Amount, int a_Seed = 0);

    /// Adds the mirror image on the other side of x = 0.
    Shape& AddMirrorImage();
    /// Adds the back of every face, for leaves, sails and the like.
    Shape& AddBackFaces();
    Shape& TurnInsideOut();
    Shape& RemoveFaces(const std::function<bool(const Facet&)>& a_IsUnwanted);

    Shape& Paint(engine::Color a_Color);
    /// One colour a face.
    Shape& PaintFaces(const std::function<engine::Color(const Facet&)>& a_Painter);
    /// One colour a corner, by its position, for gradients.
    Shape& PaintVertices(const std::function<engine::Color(engine::Vector3)>& a_Painter);
    /// Makes every face lighter or darker at random by up to that share.
    Shape& Mottle(float a_Amount, int a_Seed = 0);
    /// Shades the faces so far as a curved surface. They then share vertices, which is cheaper to draw.
    Shape& Smooth();
    /// Texture coordinates by position; also the way to hand a shader a value such as a blade's sway.
    Shape& MapUvs(const std::function<engine::Vector2(engine::Vector3)>& a_Mapping);

    /// Makes the shape follow one bone rigidly.
    Shape& Bind(int a_Bone);
    /// Chooses each vertex's bones from its position and the bones that it has now.
    Shape& Bind(const std::function<Skin(engine::Vector3, Skin)>& a_Skinner);

    size_t TriangleCount() const;

    /// A static mesh. `Skeleton::Dress` makes a skinned one.
    std::shared_ptr<engine::Mesh> ToMesh() const { return Build(false); }

private:
    friend class Skeleton;

    struct Vertex {
        engine::Vector3 position;
        Skin skin;
        engine::Vector2 uv{};
    };

    struct Corner {
        Index vertex = 0;
        engine::Color color;
    };

    struct Face {
        std::array<Corner, 4> corners;
        std::uint8_t count = 3;
        bool smooth = false;

        Corner* begin() { return corners.data(); }
        Corner* end() { return corners.data() + count; }
        const Corner* begin() const { return corners.data(); }
        const Corner* end() const { return corners.data() + count; }
    };

    /// As long as twice the face's area.
    engine::Vector3 AreaNormal(const Face& a_Face) const;
    Facet Describe(const Face& a_Face) const;
    std::shared_ptr<engine::Mesh> Build(bool a_Skinned) const;

    std::vector<Vertex> m_Vertices;
    std::vector<Face> m_Faces;
};

} // namespace content
