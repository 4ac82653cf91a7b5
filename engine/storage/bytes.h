#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

inline ByteSpan AsBytes(std::string_view a_Text)
{
    return {reinterpret_cast<const uint8_t*>(a_Text.data()), a_Text.size()};
}

inline std::string_view AsText(ByteSpan a_Bytes)
{
    return {reinterpret_cast<const char*>(a_Bytes.data()), a_Bytes.size()};
}

/// A number's bytes, least significant first on every machine.
template <class T>
requires std::is_arithmetic_v<T> std::array<uint8_t, sizeof(T)> ToLittleEndian(T a_Value)
{
    auto bytes = std::bit_cast<std::array<uint8_t, sizeof(T)>>(a_Value);
    if constexpr (std::endian::native == std::endian::big) {
        std::ranges::reverse(bytes);
    }
    return bytes;
}

/// The number whose little-endian bytes start at an offset; any byte but zero is a true bool.
/// Throws std::out_of_range when they run past the end.
template <class T>
requires std::is_arithmetic_v<T> T FromLittleEndian(ByteSpan a_Bytes, size_t a_Offset)
{
    if (a_Offset > a_Bytes.size() || a_Bytes.size() - a_Offset < sizeof(T)) {
        throw std::out_of_range("The data ends in the middle of a value.");
    }
    if constexpr (std::is_same_v<T, bool>) {
        return a_Bytes[a_Offset] != 0;
    } else {
        std::array<uint8_t, sizeof(T)> bytes;
        std::ranges::copy(a_Bytes.subspan(a_Offset, sizeof(T)), bytes.begin());
        if constexpr (std::endian::native == std::endian::big) {
            std::ranges::reverse(bytes);
        }
        return std::bit_cast<T>(bytes);
    }
}

} // namespace engine
