#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include <stb/stb_truetype.h>

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

struct _FcConfig;

namespace engine {

/// How much of each pixel a glyph covers, rows from the top, and where it lies from the pen.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

/// One font file. Measures are in ems and unhinted, so that text wraps alike at every resolution.
class FontFace {
public:
    struct Glyph {
        unsigned index = 0;
        float advance = 0;
    };

    /// Throws when the file is not a scalable font.
    FontFace(FT_Library a_Library, const std::string& a_Path, int a_Id);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    int Id() const { return m_Id; }
    std::span<const std::uint8_t> FileBytes() const { return m_Bytes; }
    float CapitalHeight() const { return m_CapitalHeight; }

    Glyph Find(char32_t a_Character);
    float Kerning(unsigned a_Left, unsigned a_Right) const;

    /// `a_Shift` moves the outline right by a fraction of a pixel.
    GlyphBitmap Rasterise(unsigned a_Glyph, float a_PixelsPerEm, float a_Shift);

private:
    int m_Id;
    std::vector<std::uint8_t> m_Bytes;
    FT_Face m_Face = nullptr;
    // FreeType reads only the old kerning table, which today's fonts no longer carry.
    stbtt_fontinfo m_KerningTables{};
    bool m_HasKerning = false;
    float m_CapitalHeight = 0.7f;
    std::unordered_map<char32_t, Glyph> m_Glyphs;
};

/// Finds the installed fonts by name and keeps them open for the run.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// The closest match for a Fontconfig name such as "Vollkorn:italic". Null, after one logged
    /// error, when the system has no usable font at all.
    FontFace* Find(const std::string& a_Name);

    FT_Library FreeType() const { return m_FreeType; }

private:
    std::string FindFile(const std::string& a_Name);

    FT_Library m_FreeType = nullptr;
    _FcConfig* m_Config = nullptr;
    std::map<std::string, std::unique_ptr<FontFace>> m_Faces;
};

} // namespace engine
