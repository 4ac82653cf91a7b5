#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

class FontFace;

/// A text broken into lines. All measures are in ems.
struct TextLayout {
    struct Glyph {
        unsigned index = 0;
        float x = 0; ///< From the start of its line.
    };
    struct Line {
        std::vector<Glyph> glyphs;
        float width = 0;
    };

    std::vector<Line> lines;
    float width = 0; ///< Of the widest line.
};

/// Breaks at line feeds, and at blanks where a line would grow past `a_MaxWidth`. A word that is
/// wider than a whole line is broken where it must be.
TextLayout LayOutText(FontFace& a_Face, std::u32string_view a_Text, float a_MaxWidth);

} // namespace engine
