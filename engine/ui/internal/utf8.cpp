/*
 * Converts text between UTF-8 and whole code points with ICU's macros, one character at a time.
 */
#include "engine/ui/internal/utf8.h"

#include <unicode/utf8.h>

#include <cstdint>

namespace engine {

std::u32string DecodeUtf8(std::string_view a_Text)
{
    std::u32string result;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(a_Text.data());
    const auto length = static_cast<std::int32_t>(a_Text.size());
    for (std::int32_t offset = 0; offset < length;) {
        UChar32 character = 0;
        // The macro moves the offset on by at least one byte, even over malformed input, so the
        // loop ends.
        U8_NEXT_OR_FFFD(bytes, offset, length, character);
        result.push_back(static_cast<char32_t>(character));
    }
    return result;
}

std::string EncodeUtf8(std::u32string_view a_Text)
{
    std::string result;
    for (const char32_t character : a_Text) {
        std::uint8_t bytes[U8_MAX_LENGTH];
        std::size_t length = 0;
        // Adds one to four bytes and raises length by as many, which U8_MAX_LENGTH has room for.
        U8_APPEND_UNSAFE(bytes, length, character);
        result.append(reinterpret_cast<const char*>(bytes), length);
    }
    return result;
}

} // namespace engine
