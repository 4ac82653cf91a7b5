#pragma once

#include "engine/math/shapes.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class FontFace;
class Texture;

/// Packs glyphs into textures as they are first drawn at each size.
class GlyphAtlas {
public:
    /// A glyph is kept at this many offsets within a pixel, so that small text is evenly spaced.
    static constexpr int SHIFTS = 3;

    struct Entry {
        std::shared_ptr<Texture> texture; ///< None for a blank.
        Rect pixels;                      ///< From the pen.
        Rect uv;
    };

    const Entry& Find(FontFace& a_Face, unsigned a_Glyph, float a_PixelsPerEm, int a_Shift);

    /// Sends the new glyphs to the renderer, and starts afresh when old sizes have piled up.
    void EndFrame();

private:
    struct Page {
        std::shared_ptr<Texture> texture;
        int penX = 0;
        int shelfY = 0;
        int shelfHeight = 0;
        bool changed = false;
    };

    /// The page whose pen stands where a box of that size fits.
    Page& MakeRoom(int a_Width, int a_Height);

    std::vector<Page> m_Pages;
    std::unordered_map<std::uint64_t, Entry> m_Entries;
};

} // namespace engine
