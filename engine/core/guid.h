#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// A 128-bit identifier; all zero by default.
struct Guid {
    /// In the order of the text form.
    std::array<uint8_t, 16> bytes{};

    /// Reads 32 hexadecimal digits, bare or grouped 8-4-4-4-12 and then optionally in braces. Throws FormatError.
    static Guid Parse(std::string_view a_Text);
    std::string ToString() const;

    auto operator<=>(const Guid&) const = default;
};

} // namespace engine
