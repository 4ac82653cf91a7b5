/*
 * Turns one graphic's shapes into vertices in the space of its canvas's draw list. The constructor
 * settles the matrix, the alpha and the resolution that later calls read. A letter travels from
 * AddGlyph, which fetches it from the atlas, through AddQuad, which builds its corners, to
 * AddTriangles, which transforms the vertices and hands them to the list. Snapping to whole pixels
 * applies only while the graphic is upright and at its canvas's own scale; otherwise the
 * resolution is measured on screen and rounded up.
 */
#include "engine/ui/internal/painter.h"

#include "engine/core/per_run.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/internal/canvas_registry.h"
#include "engine/ui/internal/glyph_atlas.h"

namespace engine {
namespace {

// Neighbouring steps differ by a factor of 2^(1/4), about 1.19.
constexpr float SIZE_STEPS_PER_DOUBLING = 4;
constexpr float MAX_PIXELS_PER_EM = 512;

/// Above this size nobody sees a letter that stands a fraction of a pixel off.
constexpr float MAX_SHIFTED_PIXELS_PER_EM = 48;

/// How many pixels a unit covers at the middle of a rectangle, along its better-seen axis.
float MeasurePixelsPerUnit(const Canvas& a_Root, const RectTransform& a_Rectangle)
{
    const auto pixelAt = [&](Vector2 a_Offset) {
        const Vector2 local = a_Rectangle.LocalRect().Centre() + a_Offset;
        return a_Root.ToScreen(a_Rectangle.GetTransform().TransformPoint(ToVector3(local)));
    };
    const auto middle = pixelAt({}), right = pixelAt({1, 0}), above = pixelAt({0, 1});
    // A point without a pixel makes the result 0, which the constructor turns into a resolution of
    // 0.
    return middle && right && above ? std::max(Distance(*middle, *right), Distance(*middle, *above)) : 0;
}

} // namespace

Painter::Painter(DrawList& a_List, const Canvas& a_Root, const ShownGraphic& a_Shown)
    : m_List(a_List), m_State{nullptr, a_Shown.graphic->GetMaterial(), a_Shown.clip},
      m_ToList(a_Shown.graphic->GetTransform().LocalToWorld()), m_Alpha(a_Shown.alpha)
{
    if (a_Root.GetRenderMode() == RenderMode::WorldSpace) {
        // The draw list of a world canvas carries the canvas's own matrix, so the vertices stop at
        // canvas space here.
        m_ToList = a_Root.GetTransform().WorldToLocal() * m_ToList;
    } else {
        m_PixelsPerUnit = a_Root.ScaleFactor();
        const auto isOnlyScaled = [&](int a_Axis, Vector3 a_Direction) {
            // At a scale factor of 2 the x column has to be (2, 0, 0) within the tolerance, so
            // that one list unit is one pixel.
            return Distance(m_ToList.columns[a_Axis].XYZ() / m_PixelsPerUnit, a_Direction) < 0.0005f;
        };
        m_IsPixelAligned = isOnlyScaled(0, Vector3::RIGHT) && isOnlyScaled(1, Vector3::UP);
    }
    if (!m_IsPixelAligned) {
        const float measured = MeasurePixelsPerUnit(a_Root, a_Shown.graphic->GetRectTransform());
        // The 0.01 keeps a hair's breadth above a step from costing a whole step: 2.001 gives 3.99
        // and stays at 2, while 3 gives 6.33, goes up to 7 and becomes 3.36.
        const float step = std::ceil(std::log2(measured) * SIZE_STEPS_PER_DOUBLING - 0.01f);
        // The logarithm of 0 is minus infinity, so an unseen graphic ends with 0 and its callers
        // skip painting.
        m_PixelsPerUnit = std::isfinite(step) ? std::exp2(step / SIZE_STEPS_PER_DOUBLING) : 0;
    }
}

Vector2 Painter::Snap(Vector2 a_Point) const
{
    // Only the translation is applied, so callers must check m_IsPixelAligned first. With the
    // origin at 10.3 and 2 pixels per unit, 5 lies at pixel 20.3, rounds to 20 and comes back as
    // 4.85.
    const Vector2 origin = m_ToList.Translation().XY();
    const Vector2 pixel = origin + a_Point * m_PixelsPerUnit;
    return (Vector2{std::round(pixel.x), std::round(pixel.y)} - origin) / m_PixelsPerUnit;
}

Rect Painter::Snap(const Rect& a_Rect) const
{
    if (!m_IsPixelAligned)
        return a_Rect;
    // Rounding the size by itself keeps it the same wherever the rectangle moves.
    const Vector2 corner = Snap(a_Rect.Min());
    return {corner.x, corner.y, std::round(a_Rect.width * m_PixelsPerUnit) / m_PixelsPerUnit,
            std::round(a_Rect.height * m_PixelsPerUnit) / m_PixelsPerUnit};
}

void Painter::AddTriangles(std::shared_ptr<Texture> a_Texture, std::span<DrawVertex> a_Vertices,
                           std::span<const std::uint32_t> a_Indices)
{
    // The vertices are transformed in place, so passing the same ones twice would transform them
    // twice.
    for (DrawVertex& vertex : a_Vertices)
        vertex.position = m_ToList.TransformPoint(vertex.position);
    m_State.texture = std::move(a_Texture);
    m_List.Add(m_State, a_Vertices, a_Indices);
}

void Painter::AddQuad(std::shared_ptr<Texture> a_Texture, const Rect& a_Rect, const Rect& a_Uv, Color a_Color)
{
    const auto corner = [&](Vector2 a_Corner) {
        return DrawVertex{ToVector3(a_Rect.Min() + Scale(a_Rect.Size(), a_Corner)),
                          a_Uv.Min() + Scale(a_Uv.Size(), a_Corner), Faded(a_Color)};
    };
    DrawVertex vertices[] = {corner(Anchor::BOTTOM_LEFT), corner(Anchor::TOP_LEFT), corner(Anchor::TOP_RIGHT),
                             corner(Anchor::BOTTOM_RIGHT)};
    constexpr std::uint32_t INDICES[] = {0, 1, 2, 0, 2, 3};
    AddTriangles(std::move(a_Texture), vertices, INDICES);
}

void Painter::AddGlyph(FontFace& a_Face, unsigned a_Glyph, float a_FontSize, Vector2 a_Pen, Color a_Color)
{
    // Past the cap the letter is stretched: size 300 at 2 pixels per unit wants 600, gets 512, and
    // unitsPerPixel becomes 300 / 512, which keeps its size on screen.
    const float pixelsPerEm = std::min(a_FontSize * m_PixelsPerUnit, MAX_PIXELS_PER_EM);
    if (pixelsPerEm < 1)
        return;

    Vector2 pen = a_Pen;
    int shift = 0;
    if (m_IsPixelAligned) {
        pen = Snap(a_Pen);
        if (pixelsPerEm <= MAX_SHIFTED_PIXELS_PER_EM)
            shift = int(std::lround((a_Pen.x - pen.x) * m_PixelsPerUnit * GlyphAtlas::SHIFTS));
        // The atlas takes shifts from 0 upwards, so a pen that was rounded up moves back one
        // pixel. If SHIFTS were 4, a pen at 7.7 would snap to 8 with shift -1, then become 7 with
        // shift 3.
        if (shift < 0) {
            shift += GlyphAtlas::SHIFTS;
            pen.x -= 1 / m_PixelsPerUnit;
        }
    }

    const GlyphAtlas::Entry& entry = Service<GlyphAtlas>().Find(a_Face, a_Glyph, pixelsPerEm, shift);
    if (!entry.texture)
        return;
    const float unitsPerPixel = a_FontSize / pixelsPerEm;
    const Rect rect =
        Rect::FromCorners(pen + entry.pixels.Min() * unitsPerPixel, pen + entry.pixels.Max() * unitsPerPixel);
    AddQuad(entry.texture, rect, entry.uv, a_Color);
}

} // namespace engine
