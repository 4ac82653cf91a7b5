#pragma once

#include "engine/math/color.h"
#include "engine/render/resource_stamp.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace engine {

enum class TextureFormat {
    Rgba8,
    Alpha8,  ///< One byte a pixel; reads as white with that alpha.
    RgbaHalf ///< Half floats on the device and floats in memory; channels may leave 0..1.
};

enum class TextureWrap { Clamp, Repeat };

enum class TextureFilter {
    Nearest,
    Linear,
    Mipmapped ///< For pictures that are also seen from far away.
};

/// A picture in memory that shaders can read. Row 0 is the bottom one, at v = 0. It starts all zero.
class Texture {
public:
    /// Throws std::invalid_argument unless both sides are at least 1.
    Texture(int a_Width, int a_Height, TextureFormat a_Format = TextureFormat::Rgba8);
    Texture(const Texture&) = default;
    Texture& operator=(const Texture&) = default;
    virtual ~Texture() = default;

    /// A picture whose pixels are `a_Paint(u, v)`, taken at their centres.
    template <class Paint>
    static std::shared_ptr<Texture> Painted(int a_Width, int a_Height, Paint a_Paint,
                                            TextureFormat a_Format = TextureFormat::Rgba8)
    {
        auto texture = std::make_shared<Texture>(a_Width, a_Height, a_Format);
        for (int y = 0; y < a_Height; ++y) {
            for (int x = 0; x < a_Width; ++x)
                texture->SetPixel(x, y, a_Paint((x + 0.5f) / a_Width, (y + 0.5f) / a_Height));
        }
        return texture;
    }

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    TextureFormat Format() const { return m_Format; }

    TextureWrap Wrap() const { return m_Wrap; }
    void SetWrap(TextureWrap a_Wrap);
    TextureFilter Filter() const { return m_Filter; }
    void SetFilter(TextureFilter a_Filter);

    /// A position outside the picture is clamped or wrapped, as `Wrap` says.
    Color GetPixel(int a_X, int a_Y) const;
    void SetPixel(int a_X, int a_Y, Color a_Color);

    /// The pixels row by row, without gaps.
    std::span<std::uint8_t> Bytes() { return m_Bytes; }
    std::span<const std::uint8_t> Bytes() const { return m_Bytes; }

    /// Makes changed pixels show in a texture that has been drawn before.
    void Apply() { m_Stamp.Touch(); }

    std::vector<std::uint8_t> EncodePng() const;

    /// Throws std::runtime_error when the file cannot be written.
    void SavePng(const std::filesystem::path& a_Path) const;

    const ResourceStamp& Stamp() const { return m_Stamp; }

private:
    std::size_t PixelIndex(int a_X, int a_Y) const;

    int m_Width;
    int m_Height;
    TextureFormat m_Format;
    TextureWrap m_Wrap = TextureWrap::Clamp;
    TextureFilter m_Filter = TextureFilter::Linear;
    std::vector<std::uint8_t> m_Bytes;
    ResourceStamp m_Stamp;
};

/// A texture that cameras draw into. Its pixels in memory are only what it starts with; what has been
/// drawn since lives on the device and is fetched with `ReadBack`.
class RenderTexture : public Texture {
public:
    /// `a_Format` is `Rgba8` or `RgbaHalf`.
    RenderTexture(int a_Width, int a_Height, TextureFormat a_Format = TextureFormat::Rgba8, bool a_HasDepth = true)
        : Texture(a_Width, a_Height, a_Format), m_HasDepth(a_HasDepth)
    {
    }

    bool HasDepth() const { return m_HasDepth; }

    /// A new texture of the same size, format and wrap mode with what has been drawn so far.
    std::shared_ptr<Texture> ReadBack() const;

private:
    bool m_HasDepth;
};

} // namespace engine
