/*
 * Converts a GUID between bytes and hexadecimal text, keeping the bytes in the order of their
 * digits. Reading takes either case, with or without braces and hyphens; writing gives lower case
 * with hyphens.
 */
#include "engine/core/guid.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/errors.h"
#include "engine/core/number_text.h"

namespace engine {
namespace {

constexpr std::array<size_t, 4> HYPHEN_POSITIONS = {8, 13, 18, 23};
constexpr size_t DIGIT_COUNT = 32;

} // namespace

Guid Guid::Parse(std::string_view a_Text)
{
    std::string digits(Trim(a_Text));
    if (digits.starts_with('{') && digits.ends_with('}')) {
        digits = digits.substr(1, digits.size() - 2);
    }
    // The length is tested first, which keeps the indexing in bounds. Misplaced hyphens stay in
    // and fail the next check.
    if (digits.size() == DIGIT_COUNT + HYPHEN_POSITIONS.size() &&
        std::ranges::all_of(HYPHEN_POSITIONS, [&](size_t a_Position) { return digits[a_Position] == '-'; })) {
        std::erase(digits, '-');
    }
    if (digits.size() != DIGIT_COUNT || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        throw FormatError(fmt::format("[{}] is not a GUID.", a_Text));
    }
    Guid guid;
    for (size_t i = 0; i < guid.bytes.size(); ++i) {
        std::from_chars(&digits[2 * i], &digits[2 * i] + 2, guid.bytes[i], 16);
    }
    return guid;
}

std::string Guid::ToString() const
{
    std::string text = fmt::format("{:02x}", fmt::join(bytes, ""));
    // Positions are those in the finished text, so the hyphens must go in from left to right.
    for (const size_t position : HYPHEN_POSITIONS) {
        text.insert(position, 1, '-');
    }
    return text;
}

} // namespace engine
