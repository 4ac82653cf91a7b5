/*
 * Stores a picture as one gapless byte array and converts between those bytes and Color. Single
 * pixels are found through the wrap mode, and PNG output reads them the same way, whatever the
 * format. SetWrap and SetFilter renew the stamp themselves, while SetPixel leaves that to a later
 * Apply.
 */
#include "engine/render/texture.h"

#include <fmt/core.h>
#include <stb_image_write.h>

#include <cstring>
#include <fstream>
#include <stdexcept>

namespace engine {
namespace {

std::size_t BytesPerPixel(TextureFormat a_Format)
{
    switch (a_Format) {
    case TextureFormat::Alpha8: return 1;
    case TextureFormat::Rgba8: return sizeof(Color32);
    case TextureFormat::RgbaHalf: return sizeof(Color);
    }
    return 0;
}

int Confine(int a_Position, int a_Size, TextureWrap a_Wrap)
{
    // The remainder keeps the sign of the position, so the size is added and the remainder taken
    // again: with size 4, -1 becomes -1, then 3, and stays 3. Clamp would give 0.
    return a_Wrap == TextureWrap::Clamp ? std::clamp(a_Position, 0, a_Size - 1)
                                        : (a_Position % a_Size + a_Size) % a_Size;
}

template <class Pixel> Pixel Load(const std::uint8_t* a_Bytes)
{
    Pixel pixel;
    std::memcpy(static_cast<void*>(&pixel), a_Bytes, sizeof pixel);
    return pixel;
}

} // namespace

Texture::Texture(int a_Width, int a_Height, TextureFormat a_Format)
    : m_Width(a_Width), m_Height(a_Height), m_Format(a_Format)
{
    if (a_Width < 1 || a_Height < 1)
        throw std::invalid_argument(fmt::format("A texture cannot be {} x {} pixels.", a_Width, a_Height));
    // Widening the first factor makes the whole product a size_t, so a large picture does not
    // overflow int.
    m_Bytes.resize(std::size_t(a_Width) * a_Height * BytesPerPixel(a_Format));
}

void Texture::SetWrap(TextureWrap a_Wrap)
{
    m_Wrap = a_Wrap;
    Apply();
}

void Texture::SetFilter(TextureFilter a_Filter)
{
    m_Filter = a_Filter;
    Apply();
}

std::size_t Texture::PixelIndex(int a_X, int a_Y) const
{
    return std::size_t(Confine(a_Y, m_Height, m_Wrap)) * m_Width + Confine(a_X, m_Width, m_Wrap);
}

Color Texture::GetPixel(int a_X, int a_Y) const
{
    const std::uint8_t* bytes = &m_Bytes[PixelIndex(a_X, a_Y) * BytesPerPixel(m_Format)];
    if (m_Format == TextureFormat::Alpha8)
        return Color::WHITE.WithAlpha(*bytes / 255.0f);
    return m_Format == TextureFormat::Rgba8 ? Load<Color32>(bytes).ToColor() : Load<Color>(bytes);
}

void Texture::SetPixel(int a_X, int a_Y, Color a_Color)
{
    std::uint8_t* bytes = &m_Bytes[PixelIndex(a_X, a_Y) * BytesPerPixel(m_Format)];
    const Color32 packed = Color32::From(a_Color);
    switch (m_Format) {
    case TextureFormat::Alpha8: *bytes = packed.a; break;
    case TextureFormat::Rgba8: std::memcpy(bytes, &packed, sizeof packed); break;
    // Stored unpacked, so channels outside 0..1 survive.
    case TextureFormat::RgbaHalf: std::memcpy(bytes, &a_Color, sizeof a_Color); break;
    }
}

std::vector<std::uint8_t> Texture::EncodePng() const
{
    std::vector<Color32> topDown;
    topDown.reserve(std::size_t(m_Width) * m_Height);
    // PNG starts with the top row and row 0 here is the bottom one, so the rows are taken from
    // last to first.
    for (int y = m_Height - 1; y >= 0; --y) {
        for (int x = 0; x < m_Width; ++x)
            topDown.push_back(Color32::From(GetPixel(x, y)));
    }

    std::vector<std::uint8_t> file;
    const auto append = [](void* a_File, void* a_Data, int a_Size) {
        auto& bytes = *static_cast<std::vector<std::uint8_t>*>(a_File);
        bytes.insert(bytes.end(), static_cast<std::uint8_t*>(a_Data), static_cast<std::uint8_t*>(a_Data) + a_Size);
    };
    if (!stbi_write_png_to_func(append, &file, m_Width, m_Height, 4, topDown.data(), m_Width * 4))
        throw std::runtime_error("The picture could not be encoded.");
    return file;
}

void Texture::SavePng(const std::filesystem::path& a_Path) const
{
    // Encoding comes first, so if it throws, an existing file has not been truncated.
    const std::vector<std::uint8_t> bytes = EncodePng();
    std::ofstream file(a_Path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Closing flushes what is still buffered, so the one check below covers a failed open, write
    // or flush.
    file.close();
    if (!file)
        throw std::runtime_error(fmt::format("The picture \"{}\" could not be written.", a_Path.string()));
}

} // namespace engine
