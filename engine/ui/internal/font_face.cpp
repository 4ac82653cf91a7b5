/*
 * Opens fonts by name and serves their measures and glyph images. The library asks Fontconfig for
 * the file, then keeps one face per requested name until it is destroyed. A face reads the file
 * into memory and opens it twice, with FreeType for advances and images and with stb_truetype for
 * kerning. Characters turn into glyph indices first, and kerning and rasterising take those
 * indices.
 */
#include "engine/ui/internal/font_face.h"

#include "engine/core/log.h"

#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace engine {

FontFace::FontFace(FT_Library a_Library, const std::string& a_Path, int a_Id)
    : m_Id(a_Id), m_Bytes(std::filesystem::file_size(a_Path))
{
    std::ifstream(a_Path, std::ios::binary)
        .read(reinterpret_cast<char*>(m_Bytes.data()), static_cast<std::streamsize>(m_Bytes.size()));
    // FreeType reads from this buffer without copying it, so the bytes must stay unchanged for as
    // long as the face is open.
    if (FT_New_Memory_Face(a_Library, m_Bytes.data(), static_cast<FT_Long>(m_Bytes.size()), 0, &m_Face) != 0) {
        throw std::runtime_error(a_Path + " is not a font");
    }
    if (!FT_IS_SCALABLE(m_Face)) {
        // The destructor does not run when a constructor throws, so the face is closed here.
        FT_Done_Face(m_Face);
        throw std::runtime_error(a_Path + " cannot be scaled");
    }
    m_HasKerning = stbtt_InitFont(&m_KerningTables, m_Bytes.data(), 0) != 0;
    // Read in font units: a capital 700 units high in a face of 1000 units per em gives 0.7. A
    // face that cannot load the letter keeps the default.
    if (FT_Load_Char(m_Face, 'H', FT_LOAD_NO_SCALE) == 0) {
        m_CapitalHeight = static_cast<float>(m_Face->glyph->metrics.horiBearingY) / m_Face->units_per_EM;
    }
}

FontFace::~FontFace() { FT_Done_Face(m_Face); }

FontFace::Glyph FontFace::Find(char32_t a_Character)
{
    // The result is cached per character, including index 0 for one the face lacks.
    const auto [entry, isNew] = m_Glyphs.try_emplace(a_Character);
    if (isNew) {
        FT_Fixed advance = 0;
        entry->second.index = FT_Get_Char_Index(m_Face, a_Character);
        // A face without the narrow no-break space sets it as its thin space, or failing that as a space. So does a
        // face whose narrow one is as wide as its word space, which is no narrow space at all.
        const auto advanceOf = [this](unsigned a_Index) {
            FT_Fixed units = 0;
            FT_Get_Advance(m_Face, a_Index, FT_LOAD_NO_SCALE, &units);
            return units;
        };
        if (a_Character == U'\u202F') {
            const unsigned thin = FT_Get_Char_Index(m_Face, U'\u2009');
            // With a space of 250 units, a narrow space of 250 and a thin one of 200, the thin one
            // is taken; a narrow space of 125 stays. If both are missing, the index is 0 and the
            // next test falls back to the space.
            if (entry->second.index == 0 ||
                (thin != 0 && advanceOf(entry->second.index) >= advanceOf(FT_Get_Char_Index(m_Face, U' ')) &&
                 advanceOf(thin) < advanceOf(entry->second.index)))
                entry->second.index = thin;
        }
        if (entry->second.index == 0 && (a_Character == U'\u202F' || a_Character == U'\u00A0'))
            entry->second.index = FT_Get_Char_Index(m_Face, U' ');
        advance = advanceOf(entry->second.index);
        entry->second.advance = static_cast<float>(advance) / m_Face->units_per_EM;
    }
    return entry->second;
}

// Takes glyph indices from `Find`, not characters. A pair of -50 units at 1000 units per em gives
// -0.05 em.
float FontFace::Kerning(unsigned a_Left, unsigned a_Right) const
{
    if (!m_HasKerning) {
        return 0;
    }
    const int units = stbtt_GetGlyphKernAdvance(&m_KerningTables, static_cast<int>(a_Left), static_cast<int>(a_Right));
    return static_cast<float>(units) / m_Face->units_per_EM;
}

// Returns an empty bitmap on failure. Sizes are in 64ths of a point, and 72 dpi makes a point one
// pixel, so 16 pixels are passed as 1024. This changes the face's current size, but the measures
// above are read unscaled and do not depend on it.
GlyphBitmap FontFace::Rasterise(unsigned a_Glyph, float a_PixelsPerEm, float a_Shift)
{
    // Light hinting sharpens the horizontal strokes and leaves the widths alone.
    if (FT_Set_Char_Size(m_Face, 0, std::lround(a_PixelsPerEm * 64), 72, 72) != 0 ||
        FT_Load_Glyph(m_Face, a_Glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    FT_GlyphSlot slot = m_Face->glyph;
    // Shifted after hinting and before rendering, so that the fraction shows in the coverage. A
    // third of a pixel becomes 21 of 64 steps.
    FT_Outline_Translate(&slot->outline, std::lround(a_Shift * 64), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
        return {};
    }

    GlyphBitmap bitmap;
    bitmap.width = static_cast<int>(slot->bitmap.width);
    bitmap.height = static_cast<int>(slot->bitmap.rows);
    bitmap.left = slot->bitmap_left;
    bitmap.top = slot->bitmap_top;
    for (int row = 0; row < bitmap.height; ++row) {
        // The pitch can differ from the width, so rows are copied one at a time to leave out any
        // padding.
        const std::uint8_t* first = slot->bitmap.buffer + row * slot->bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), first, first + bitmap.width);
    }
    return bitmap;
}

FontLibrary::FontLibrary()
{
    if (FT_Init_FreeType(&m_FreeType) != 0) {
        throw std::runtime_error("FreeType could not start.");
    }
}

FontLibrary::~FontLibrary()
{
    // The faces must close while FreeType is still running; left to the member's own destruction,
    // they would close after it.
    m_Faces.clear();
    FT_Done_FreeType(m_FreeType);
    if (m_Config) {
        FcConfigDestroy(m_Config);
    }
}

FontFace* FontLibrary::Find(const std::string& a_Name)
{
    // A failed load leaves a null entry behind, so later calls for that name return null without
    // another attempt or log line.
    const auto [entry, isNew] = m_Faces.try_emplace(a_Name);
    if (isNew) {
        try {
            // The new entry is already counted, so ids start at 1. Entries are not removed before
            // the destructor, which keeps ids unique.
            entry->second = std::make_unique<FontFace>(m_FreeType, FindFile(a_Name), static_cast<int>(m_Faces.size()));
        } catch (const std::exception& a_Error) {
            Log::Error(fmt::format("The font \"{}\" could not be loaded: {}.", a_Name, a_Error.what()));
        }
    }
    return entry->second.get();
}

std::string FontLibrary::FindFile(const std::string& a_Name)
{
    if (!m_Config) {
        m_Config = FcInitLoadConfigAndFonts();
    }
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(a_Name.c_str())), FcPatternDestroy);
    if (!m_Config || !wanted) {
        throw std::runtime_error("the name could not be looked up");
    }
    // Fontconfig expects both substitutions before a match: they apply the configured rules and
    // fill in what the name left open.
    FcConfigSubstitute(m_Config, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(m_Config, wanted.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        throw std::runtime_error("no font is installed");
    }
    // The text belongs to `match`, so it is copied into the returned string before the pattern is
    // destroyed.
    return reinterpret_cast<const char*>(file);
}

} // namespace engine
