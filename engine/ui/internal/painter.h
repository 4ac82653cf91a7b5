#pragma once

#include "engine/math/matrix.h"
#include "engine/render/draw_list.h"

#include <span>

namespace engine {

class Canvas;
class FontFace;
struct ShownGraphic;

/// Takes one graphic's shapes, in the graphic's own space, into its canvas's draw list.
class Painter {
public:
    Painter(DrawList& a_List, const Canvas& a_Root, const ShownGraphic& a_Shown);

    /// The resolution to draw at; 0 when the graphic cannot be seen. While the graphic is scaled, turned
    /// or in the world it is rounded up in coarse steps, so that few sizes have to be made.
    float PixelsPerUnit() const { return m_PixelsPerUnit; }

    /// With its edges on whole pixels, where that is possible.
    Rect Snap(const Rect& a_Rect) const;

    /// With the alpha of the canvas groups above.
    Color32 Faded(Color a_Color) const { return Color32::From(a_Color.WithAlpha(a_Color.a * m_Alpha)); }

    /// Changes the vertices.
    void AddTriangles(std::shared_ptr<Texture> a_Texture, std::span<DrawVertex> a_Vertices,
                      std::span<const std::uint32_t> a_Indices);
    void AddQuad(std::shared_ptr<Texture> a_Texture, const Rect& a_Rect, const Rect& a_Uv, Color a_Color);
    void AddGlyph(FontFace& a_Face, unsigned a_Glyph, float a_FontSize, Vector2 a_Pen, Color a_Color);

private:
    Vector2 Snap(Vector2 a_Point) const;

    DrawList& m_List;
    DrawState m_State;
    Matrix4 m_ToList;
    float m_Alpha;
    float m_PixelsPerUnit = 0;
    bool m_IsPixelAligned = false;
};

} // namespace engine
