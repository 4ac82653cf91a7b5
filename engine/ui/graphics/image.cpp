/*
 * Paints images as a plain quad where that is enough, and otherwise as a mesh of nested loops.
 * Each loop has the same number of vertices and its own alpha, so the strips between loops form
 * the soft edge, and the innermost loop is either filled or, for a border, faded out.
 */
#include "engine/ui/graphics/image.h"

#include "engine/ui/graphics/sprite.h"
#include "engine/ui/internal/painter.h"

namespace engine {
namespace {

/// Builds a rounded rectangle out of loops that run parallel to its edge.
class RoundedMesh {
public:
    RoundedMesh(const Rect& a_Rect, float a_Radius, int a_StepsPerCorner)
        : m_Rect(a_Rect), m_Radius(a_Radius), m_Steps(a_StepsPerCorner)
    {
    }

    /// Adds a loop, and joins it to the one before.
    void AddLoop(float a_Inset, Color32 a_Color)
    {
        const Vector2 half = m_Rect.Size() / 2;
        // A negative inset lies outside the rectangle. Half the shorter side is the limit, past
        // which a loop would turn inside out.
        const float inset = std::min({a_Inset, half.x, half.y});
        // The radius shrinks with the inset, which keeps the corner centres in place: radius 10 at
        // inset 4 gives 6, and at inset -1 gives 11.
        const float radius = std::max(m_Radius - inset, 0.0f);
        const Vector2 reach = half - Vector2{inset + radius, inset + radius};
        const auto first = std::uint32_t(m_Vertices.size());

        constexpr Vector2 CORNERS[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
        for (int corner = 0; corner < 4; ++corner) {
            const Vector2 centre = m_Rect.Centre() + Scale(reach, CORNERS[corner]);
            // Both ends of the quarter turn are included, so 2 steps give 3 points a corner and 12
            // a loop.
            for (int step = 0; step <= m_Steps; ++step) {
                const float angle = (float(corner) + float(step) / float(m_Steps)) * PI / 2;
                const Vector2 point = centre + Vector2{std::cos(angle), std::sin(angle)} * radius;
                const Vector2 uv{(point.x - m_Rect.x) / m_Rect.width, (point.y - m_Rect.y) / m_Rect.height};
                m_Vertices.push_back({ToVector3(point), uv, a_Color});
            }
        }
        // The first loop has none before it to join. The modulo closes the ring from the last
        // vertex to the first.
        for (std::uint32_t i = 0; first > 0 && i < LoopSize(); ++i) {
            const std::uint32_t here = first + i, next = first + (i + 1) % LoopSize();
            m_Indices.insert(m_Indices.end(),
                             {here, next, here - LoopSize(), next, next - LoopSize(), here - LoopSize()});
        }
    }

    void FillLastLoop()
    {
        // Zigzagging across gives fewer long, thin triangles than a fan.
        std::uint32_t low = std::uint32_t(m_Vertices.size()) - LoopSize(), high = low + LoopSize() - 1;
        // For a loop of 12 the pairs run from (0, 11) to (4, 7), two triangles each, and stop at
        // the edge from 5 to 6: 10 triangles.
        for (; low + 1 < high; ++low, --high)
            m_Indices.insert(m_Indices.end(), {low, low + 1, high, low + 1, high - 1, high});
    }

    void Paint(Painter& a_Painter, std::shared_ptr<Texture> a_Texture)
    {
        a_Painter.AddTriangles(std::move(a_Texture), m_Vertices, m_Indices);
    }

private:
    std::uint32_t LoopSize() const { return 4 * std::uint32_t(m_Steps + 1); }

    Rect m_Rect;
    float m_Radius;
    int m_Steps;
    std::vector<DrawVertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
};

constexpr Rect WHOLE_TEXTURE{0, 0, 1, 1};

} // namespace

void Image::Paint(Painter& a_Painter)
{
    const Rect rect = a_Painter.Snap(GetRectTransform().LocalRect());
    if (rect.width <= 0 || rect.height <= 0)
        return;
    const float pixelsPerUnit = a_Painter.PixelsPerUnit();
    const auto texture = ShownSprite() ? ShownSprite()->TextureFor(rect.Size() * pixelsPerUnit) : nullptr;
    if (m_CornerRadius <= 0 && m_BorderWidth <= 0 && m_Softness <= 0) {
        a_Painter.AddQuad(texture, rect, WHOLE_TEXTURE, ShownColor());
        return;
    }

    const float radius = std::min({m_CornerRadius, rect.width / 2, rect.height / 2});
    // Half the width of the fade, which straddles the edge; without softness it is one pixel in
    // all.
    const float feather = std::max(m_Softness, 1 / pixelsPerUnit) / 2;
    const auto shade = [&](float a_Alpha) { return a_Painter.Faded(ShownColor() * Color{1, 1, 1, a_Alpha}); };

    // The steps grow with the root of the radius in pixels: 25 pixels give 6.
    RoundedMesh mesh(rect, radius, std::clamp(int(std::sqrt(radius * pixelsPerUnit) * 1.2f), 2, 16));
    mesh.AddLoop(-feather, shade(0));
    if (m_Softness > 0) {
        // A straight ramp would show its two ends as lines.
        mesh.AddLoop(-feather / 2, shade(0.14f));
        mesh.AddLoop(feather / 2, shade(0.86f));
    }
    mesh.AddLoop(feather, shade(1));
    if (m_BorderWidth > 0) {
        // The `max` keeps this loop from falling outside the one before when the border is thinner
        // than the fade.
        mesh.AddLoop(std::max(m_BorderWidth - feather, feather), shade(1));
        // Ends clear and is not filled, which leaves the middle open.
        mesh.AddLoop(m_BorderWidth + feather, shade(0));
    } else {
        mesh.FillLastLoop();
    }
    mesh.Paint(a_Painter, texture);
}

void RawImage::Paint(Painter& a_Painter)
{
    a_Painter.AddQuad(m_Texture, a_Painter.Snap(GetRectTransform().LocalRect()), WHOLE_TEXTURE, ShownColor());
}

} // namespace engine
