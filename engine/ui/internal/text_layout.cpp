#include "engine/ui/internal/text_layout.h"

#include "engine/ui/internal/font_face.h"

#include <algorithm>

namespace engine {
namespace {

// A rectangle that was sized to fit its text must not wrap it over a rounding error.
constexpr float WIDTH_TOLERANCE = 0.01f;

/// Sets as much of the text as fits on one line and takes it off the text.
TextLayout::Line TakeLine(FontFace& a_Face, std::u32string_view& a_Text, float a_MaxWidth)
{
    TextLayout::Line line;
    std::size_t lastBlank = 0;
    float widthAtLastBlank = 0;

    for (std::size_t i = 0; i < a_Text.size(); ++i) {
        const FontFace::Glyph glyph = a_Face.Find(a_Text[i]);
        const float x = line.width + (i > 0 ? a_Face.Kerning(line.glyphs.back().index, glyph.index) : 0);
        if (a_Text[i] == U' ') {
            lastBlank = i;
            widthAtLastBlank = line.width;
        } else if (i > 0 && x + glyph.advance > a_MaxWidth + WIDTH_TOLERANCE) {
            if (lastBlank > 0) {
                line.glyphs.resize(lastBlank);
                line.width = widthAtLastBlank;
            }
            a_Text.remove_prefix(lastBlank > 0 ? lastBlank + 1 : i);
            return line;
        }
        line.glyphs.push_back({glyph.index, x});
        line.width = x + glyph.advance;
    }
    a_Text = {};
    return line;
}

} // namespace

TextLayout LayOutText(FontFace& a_Face, std::u32string_view a_Text, float a_MaxWidth)
{
    TextLayout layout;
    for (std::size_t start = 0; start <= a_Text.size();) {
        const std::size_t end = std::min(a_Text.find(U'\n', start), a_Text.size());
        std::u32string_view paragraph = a_Text.substr(start, end - start);
        do {
            layout.lines.push_back(TakeLine(a_Face, paragraph, a_MaxWidth));
            layout.width = std::max(layout.width, layout.lines.back().width);
        } while (!paragraph.empty());
        start = end + 1;
    }
    return layout;
}

} // namespace engine
