/*
 * Turns layers of vector paths into textures of the pixel size asked for. `TextureFor` looks among
 * the textures kept and otherwise rasterises: each layer becomes a FreeType outline, whose spans a
 * brush blends over the layers before it. Adding a layer drops the textures kept, since they lack
 * it.
 */
#include "engine/ui/graphics/sprite.h"

#include "engine/core/per_run.h"
#include "engine/render/texture.h"
#include "engine/ui/internal/font_face.h"

#include FT_OUTLINE_H
#include FT_STROKER_H

#include <cstring>

namespace engine {
namespace {

constexpr int MAX_SIDE = 2048;
constexpr std::size_t KEPT_SIZES = 12;

/// A path in pixels, in the form that FreeType's rasteriser takes.
class Outline {
public:
    // The outline holds pointers into this object's vectors, so it can be used only while this
    // object lives.
    Outline(FT_Library a_Library, const VectorPath& a_Path, float a_StrokeWidth)
    {
        if (a_StrokeWidth > 0)
            Stroke(a_Library, a_Path, a_StrokeWidth);
        else
            Fill(a_Path);
    }

    FT_Outline& Get() { return m_Outline; }

private:
    // FreeType counts in 64ths of a pixel: 1.5 becomes 96.
    static FT_Vector ToFixed(Vector2 a_Point) { return {std::lround(a_Point.x * 64), std::lround(a_Point.y * 64)}; }

    // Makes room but leaves the outline's counts at 0, because both `Fill` and FreeType's export
    // append from there. The tags mark every point as lying on the path, which makes straight
    // edges; the export writes its own.
    void Allocate(std::size_t a_Points, std::size_t a_Contours)
    {
        m_Points.resize(a_Points);
        m_Tags.assign(a_Points, FT_CURVE_TAG_ON);
        m_ContourEnds.resize(a_Contours);
        m_Outline.points = m_Points.data();
        m_Outline.tags = m_Tags.data();
        m_Outline.contours = m_ContourEnds.data();
    }

    void Fill(const VectorPath& a_Path)
    {
        std::size_t points = 0;
        for (const VectorPath::Contour& contour : a_Path.Contours())
            points += contour.points.size();
        Allocate(points, a_Path.Contours().size());
        for (const VectorPath::Contour& contour : a_Path.Contours()) {
            for (const Vector2 point : contour.points)
                m_Outline.points[m_Outline.n_points++] = ToFixed(point);
            // A contour is stored as the index of its last point: two triangles end at 2 and 5.
            m_Outline.contours[m_Outline.n_contours++] = ContourEnd(m_Outline.n_points - 1);
        }
    }

    void Stroke(FT_Library a_Library, const VectorPath& a_Path, float a_Width)
    {
        FT_Stroker stroker = nullptr;
        // On failure the outline stays empty and the layer draws nothing.
        if (FT_Stroker_New(a_Library, &stroker) != 0)
            return;
        // The stroker takes a radius in 64ths, hence half of 64: a width of 3 gives 96, or 1.5
        // pixels.
        FT_Stroker_Set(stroker, std::lround(a_Width * 32), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        for (const VectorPath::Contour& contour : a_Path.Contours()) {
            // Each contour must have at least one point here.
            FT_Vector pen = ToFixed(contour.points.front());
            FT_Stroker_BeginSubPath(stroker, &pen, !contour.isClosed);
            for (const Vector2 point : contour.points) {
                pen = ToFixed(point);
                FT_Stroker_LineTo(stroker, &pen);
            }
            FT_Stroker_EndSubPath(stroker);
        }
        FT_UInt points = 0, contours = 0;
        if (FT_Stroker_GetCounts(stroker, &points, &contours) == 0) {
            Allocate(points, contours);
            FT_Stroker_Export(stroker, &m_Outline);
        }
        FT_Stroker_Done(stroker);
    }

    // These types differ between versions of FreeType.
    using Tag = std::remove_pointer_t<decltype(FT_Outline::tags)>;
    using ContourEnd = std::remove_pointer_t<decltype(FT_Outline::contours)>;

    FT_Outline m_Outline{};
    std::vector<FT_Vector> m_Points;
    std::vector<Tag> m_Tags;
    std::vector<ContourEnd> m_ContourEnds;
};

/// Paints the rasteriser's spans over the pixels so far.
struct Brush {
    std::vector<Color32>& pixels;
    int width;
    Color top, bottom;
    float topRow, bottomRow;

    static void PaintSpans(int a_Row, int a_Count, const FT_Span* a_Spans, void* a_Brush)
    {
        const Brush& brush = *static_cast<const Brush*>(a_Brush);
        // The rasteriser may hand over a span that starts at the right edge of the picture, where the row ends and
        // the next begins, or past the last row: each span is cut to the picture here.
        const int height = int(brush.pixels.size()) / brush.width;
        if (a_Row < 0 || a_Row >= height)
            return;
        // Rows count upwards from the bottom, so the top colour belongs to the highest row. The
        // blend is fixed along a row.
        const Color paint = Lerp(brush.top, brush.bottom, InverseLerp(brush.topRow, brush.bottomRow, float(a_Row)));
        for (const FT_Span& span : std::span(a_Spans, std::size_t(a_Count))) {
            const int from = std::max(int(span.x), 0), to = std::min(int(span.x) + int(span.len), brush.width);
            if (from >= to)
                continue;
            const float cover = paint.a * span.coverage / 255;
            const auto row =
                std::span(brush.pixels).subspan(std::size_t(a_Row * brush.width), std::size_t(brush.width));
            for (Color32& pixel : row.subspan(std::size_t(from), std::size_t(to - from))) {
                const Color below = pixel.ToColor();
                // Puts paint over a pixel whose colour is not multiplied by its alpha. Cover 0.5
                // on a clear pixel gives alpha 0.5 and the paint's colour unmixed, as 0.5 / 0.5 is
                // 1; on an opaque one it gives alpha 1 and an even mix.
                const float alpha = cover + below.a * (1 - cover);
                // Also avoids dividing by 0 where both are clear.
                if (alpha > 0)
                    pixel = Color32::From(Lerp(below, paint, cover / alpha).WithAlpha(alpha));
            }
        }
    }
};

} // namespace

Sprite& Sprite::Fill(VectorPath a_Path, Color a_Top, Color a_Bottom)
{
    m_Layers.push_back({std::move(a_Path), 0, a_Top, a_Bottom});
    m_Textures.clear();
    return *this;
}

Sprite& Sprite::Stroke(VectorPath a_Path, float a_Width, Color a_Color)
{
    // A stroke is a layer with a width above 0; a width of 0 means that the path is filled.
    Fill(std::move(a_Path), a_Color);
    m_Layers.back().strokeWidth = a_Width;
    return *this;
}

std::shared_ptr<Texture> Sprite::TextureFor(Vector2 a_PixelSize)
{
    // At least one pixel a side, so that a tiny rectangle still gets a valid texture.
    const int width = int(Clamp(std::round(a_PixelSize.x), 1, MAX_SIDE));
    const int height = int(Clamp(std::round(a_PixelSize.y), 1, MAX_SIDE));
    for (const auto& texture : m_Textures) {
        if (texture->Width() == width && texture->Height() == height)
            return texture;
    }
    // Drops the one made first, however recently it was used. Whoever still shares it keeps it
    // alive.
    if (m_Textures.size() == KEPT_SIZES)
        m_Textures.erase(m_Textures.begin());
    return m_Textures.emplace_back(Rasterise(width, height));
}

std::shared_ptr<Texture> Sprite::Rasterise(int a_Width, int a_Height) const
{
    // Filtering mixes in the colour of clear pixels, so they get one that leaves no dark fringe.
    const Color clear = m_Layers.empty() ? Color::CLEAR : m_Layers.front().top.WithAlpha(0);
    std::vector<Color32> pixels(std::size_t(a_Width * a_Height), Color32::From(clear));

    FT_Library library = Service<FontLibrary>().FreeType();
    const Vector2 scale{float(a_Width) / m_Size.x, float(a_Height) / m_Size.y};
    for (const Layer& layer : m_Layers) {
        // Flips the path, as its y runs down and FreeType's runs up: for a sprite 100 high drawn
        // at 50 pixels, y 0 lands on 50 and y 100 on 0. A stroke has one width, so it takes the
        // mean of the two scales.
        Outline outline(library, layer.path.Placed({0, float(a_Height)}, {scale.x, -scale.y}),
                        layer.strokeWidth * (scale.x + scale.y) / 2);
        FT_BBox box{};
        // The gradient spans the layer's own box, not the whole picture; the box comes in 64ths of
        // a pixel.
        FT_Outline_Get_CBox(&outline.Get(), &box);
        Brush brush{pixels, a_Width, layer.top, layer.bottom, float(box.yMax) / 64, float(box.yMin) / 64};

        FT_Raster_Params job{};
        // Direct mode hands the spans to the brush instead of writing a bitmap, which allows
        // colour and blending.
        job.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
        job.gray_spans = Brush::PaintSpans;
        job.user = &brush;
        job.clip_box = {0, 0, a_Width, a_Height};
        FT_Outline_Render(library, &outline.Get(), &job);
    }

    auto texture = std::make_shared<Texture>(a_Width, a_Height, TextureFormat::Rgba8);
    // Copies the rows as they are, the bottom one first.
    std::memcpy(texture->Bytes().data(), pixels.data(), pixels.size() * sizeof(Color32));
    texture->Apply();
    return texture;
}

} // namespace engine
