/*
 * Rasterises each glyph on its first request and packs it into square pages, in shelves filled
 * from left to right. Later requests with the same face, glyph, size and shift get the cached
 * entry. New pixels are only written to the page's bytes until `EndFrame` applies them. References
 * from `Find` hold until `EndFrame` clears the atlas.
 */
#include "engine/ui/internal/glyph_atlas.h"

#include "engine/render/texture.h"
#include "engine/ui/internal/font_face.h"

#include <utility>

namespace engine {
namespace {

constexpr int PAGE_SIDE = 1024;
constexpr std::size_t MAX_PAGES = 16;

/// Clear pixels round each glyph, so that filtering fades its edge and never reaches a neighbour.
constexpr int MARGIN = 1;

} // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(FontFace& a_Face, unsigned a_Glyph, float a_PixelsPerEm, int a_Shift)
{
    // Sixteen bits for the glyph, above 32 for size and shift. At 16 pixels with shift 2 the low
    // part is 1024 * 3 + 2 = 3074. The shift must stay below `SHIFTS`, or it would run into the
    // next size.
    const std::uint64_t key = std::uint64_t(a_Face.Id()) << 48 | std::uint64_t(a_Glyph) << 32 |
                              std::uint64_t(std::lround(a_PixelsPerEm * 64) * SHIFTS + a_Shift);
    const auto [found, isNew] = m_Entries.try_emplace(key);
    Entry& entry = found->second;
    if (!isNew)
        return entry;

    const GlyphBitmap bitmap = a_Face.Rasterise(a_Glyph, a_PixelsPerEm, float(a_Shift) / SHIFTS);
    const int width = bitmap.width + 2 * MARGIN, height = bitmap.height + 2 * MARGIN;
    // Blank, failed or oversized glyphs stay cached without a texture.
    if (bitmap.coverage.empty() || width > PAGE_SIDE || height > PAGE_SIDE)
        return entry;

    Page& page = MakeRoom(width, height);
    for (int row = 0; row < bitmap.height; ++row) {
        // Bitmap rows run from the top and page rows from the bottom: with 10 rows, row 0 lands at
        // shelfY + 10 and row 9 at shelfY + 1.
        const int pageRow = page.shelfY + MARGIN + bitmap.height - 1 - row;
        std::copy_n(bitmap.coverage.begin() + row * bitmap.width, bitmap.width,
                    page.texture->Bytes().begin() + pageRow * PAGE_SIDE + page.penX + MARGIN);
    }
    entry.texture = page.texture;
    entry.pixels = {float(bitmap.left - MARGIN), float(bitmap.top - bitmap.height - MARGIN), float(width),
                    float(height)};
    entry.uv = {float(page.penX) / PAGE_SIDE, float(page.shelfY) / PAGE_SIDE, float(width) / PAGE_SIDE,
                float(height) / PAGE_SIDE};

    page.penX += width;
    page.shelfHeight = std::max(page.shelfHeight, height);
    page.changed = true;
    return entry;
}

GlyphAtlas::Page& GlyphAtlas::MakeRoom(int a_Width, int a_Height)
{
    if (!m_Pages.empty()) {
        Page& page = m_Pages.back();
        // A box 40 wide does not fit at pen 1000, so a new shelf starts above the tallest box of
        // the old one.
        if (page.penX + a_Width > PAGE_SIDE) {
            page.penX = 0;
            page.shelfY += std::exchange(page.shelfHeight, 0);
        }
        if (page.shelfY + a_Height <= PAGE_SIDE)
            return page;
    }
    return m_Pages.emplace_back(Page{std::make_shared<Texture>(PAGE_SIDE, PAGE_SIDE, TextureFormat::Alpha8)});
}

void GlyphAtlas::EndFrame()
{
    for (Page& page : m_Pages) {
        if (std::exchange(page.changed, false))
            page.texture->Apply();
    }
    if (m_Pages.size() > MAX_PAGES) {
        // Both are cleared together, so that no entry points to a dropped page.
        m_Pages.clear();
        m_Entries.clear();
    }
}

} // namespace engine
