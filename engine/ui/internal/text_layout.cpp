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

struct Paragraph {
    std::vector<TextLayout::Line> lines;
    /// Its last line is one word under lines above it.
    bool endsInALoneWord = false;
};

Paragraph LayOutParagraph(FontFace& a_Face, std::u32string_view a_Text, float a_MaxWidth)
{
    Paragraph paragraph;
    std::u32string_view last;
    do {
        const std::u32string_view before = a_Text;
        paragraph.lines.push_back(TakeLine(a_Face, a_Text, a_MaxWidth));
        last = before.substr(0, before.size() - a_Text.size());
    } while (!a_Text.empty());
    while (!last.empty() && last.back() == U' ')
        last.remove_suffix(1);
    paragraph.endsInALoneWord = paragraph.lines.size() > 1 && last.find(U' ') == std::u32string_view::npos;
    return paragraph;
}

} // namespace

TextLayout LayOutText(FontFace& a_Face, std::u32string_view a_Text, float a_MaxWidth)
{
    // The narrowest share of the width that a paragraph may be set in so as not to end in a word on its own.
    constexpr float NARROWEST = 0.8f, STEP = 0.03f;
    TextLayout layout;
    for (std::size_t start = 0; start <= a_Text.size();) {
        const std::size_t end = std::min(a_Text.find(U'\n', start), a_Text.size());
        const std::u32string_view text = a_Text.substr(start, end - start);
        Paragraph paragraph = LayOutParagraph(a_Face, text, a_MaxWidth);
        // A word alone on the last line looks dropped: set the paragraph a little narrower, in as many lines, so
        // that one more word comes down to keep it company.
        for (float share = 1 - STEP; paragraph.endsInALoneWord && share >= NARROWEST; share -= STEP) {
            Paragraph narrower = LayOutParagraph(a_Face, text, a_MaxWidth * share);
            if (narrower.lines.size() != paragraph.lines.size())
                break;
            if (!narrower.endsInALoneWord)
                paragraph = std::move(narrower);
        }
        for (TextLayout::Line& line : paragraph.lines) {
            layout.width = std::max(layout.width, line.width);
            layout.lines.push_back(std::move(line));
        }
        start = end + 1;
    }
    return layout;
}

} // namespace engine
