#pragma once

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/matrix.h"
#include "engine/math/shapes.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Camera;
class Material;
class Texture;

struct DrawVertex {
    Vector3 position;
    Vector2 uv;
    Color32 color;
};

struct DrawState {
    std::shared_ptr<Texture> texture;   ///< None is white, and quicker to draw.
    std::shared_ptr<Material> material; ///< None is plain. Gives its shader and values; blending is always by alpha.
    std::optional<Rect> scissor;        ///< In screen pixels from the bottom left.

    bool operator==(const DrawState&) const = default;
};

/// Two-sided, alpha-blended triangles that are drawn in order, over the finished picture: the post
/// effects do not touch them.
class DrawList {
public:
    enum class Space {
        Overlay, ///< Positions are screen pixels from the bottom left. Covers everything else.
        Camera,  ///< The same pixels, but hidden by what `camera` sees nearer than `planeDistance`.
        World    ///< Placed by `localToWorld`, and seen by every camera whose mask has `layer`.
    };

    struct Batch {
        DrawState state;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    Space space = Space::Overlay;
    Ref<Camera> camera; ///< Without one, a list in camera space is an overlay.
    float planeDistance = 1;
    Matrix4 localToWorld;
    int layer = 0;
    bool depthTest = true; ///< Without it, the scene never hides a list in camera or world space.

    /// The indices count from the first of `a_Vertices`. Additions in a row with equal states are drawn as one.
    void Add(const DrawState& a_State, std::span<const DrawVertex> a_Vertices,
             std::span<const std::uint32_t> a_Indices);

    /// The lower left corner of `a_Rect` gets that of `a_Uvs`.
    void AddQuad(const DrawState& a_State, Rect a_Rect, Rect a_Uvs, Color32 a_Color);

    bool IsEmpty() const { return m_Indices.empty(); }
    const std::vector<DrawVertex>& Vertices() const { return m_Vertices; }
    const std::vector<std::uint32_t>& Indices() const { return m_Indices; }
    const std::vector<Batch>& Batches() const { return m_Batches; }

private:
    std::vector<DrawVertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    std::vector<Batch> m_Batches;
};

} // namespace engine
