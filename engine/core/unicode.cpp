/*
 * Converts between UTF-8 and UTF-16 and does the text work that needs Unicode rules, using ICU.
 * Most functions decode to an icu::UnicodeString, work on that and encode the result again;
 * ReplaceAll works on the bytes directly.
 */
#include "engine/core/unicode.h"

#include <stdexcept>

#include <unicode/regex.h>
#include <unicode/unistr.h>

namespace engine {
namespace {

icu::UnicodeString Decode(std::string_view a_Text)
{
    return icu::UnicodeString::fromUTF8(icu::StringPiece(a_Text.data(), static_cast<int32_t>(a_Text.size())));
}

std::string Encode(const icu::UnicodeString& a_Text)
{
    std::string result;
    return a_Text.toUTF8String(result);
}

} // namespace

std::u16string ToUtf16(std::string_view a_Text)
{
    const icu::UnicodeString text = Decode(a_Text);
    // The length is passed along because the buffer need not end in a zero and the text may
    // contain one.
    return {text.getBuffer(), static_cast<size_t>(text.length())};
}

std::string ToUtf8(std::u16string_view a_Text)
{
    return Encode(icu::UnicodeString(a_Text.data(), static_cast<int32_t>(a_Text.size())));
}

std::string ToLowerCase(std::string_view a_Text) { return Encode(Decode(a_Text).toLower()); }

std::string ToTitleCase(std::string_view a_Text) { return Encode(Decode(a_Text).toTitle(nullptr)); }

std::string ReplaceAll(std::string_view a_Text, std::string_view a_From, std::string_view a_To)
{
    if (a_From.empty())
        throw std::invalid_argument("The text to replace is empty.");
    std::string result;
    // Each round cuts off what it has handled, so inserted text is never searched again: replacing
    // "aa" by "a" in "aaa" gives "aa", not "a".
    for (size_t found = a_Text.find(a_From); found != std::string_view::npos; found = a_Text.find(a_From)) {
        result.append(a_Text.substr(0, found)).append(a_To);
        a_Text.remove_prefix(found + a_From.size());
    }
    return result.append(a_Text);
}

std::string RegexReplace(std::string_view a_Text, std::string_view a_Pattern, std::string_view a_Replacement)
{
    UErrorCode status = U_ZERO_ERROR;
    // The matcher refers to this string without copying it, so it needs a name and must outlive
    // the matcher.
    const icu::UnicodeString text = Decode(a_Text);
    icu::RegexMatcher matcher(Decode(a_Pattern), text, 0, status);
    const icu::UnicodeString result = matcher.replaceAll(Decode(a_Replacement), status);
    // ICU calls do nothing once the status holds a failure, so this one check covers both the
    // pattern and the replacement.
    if (U_FAILURE(status)) {
        throw std::invalid_argument(std::string("Bad regular expression: ") + u_errorName(status));
    }
    return Encode(result);
}

std::string Excerpt(std::string_view a_Text, std::size_t a_Limit)
{
    constexpr char32_t REPLACEMENT = 0xFFFD;
    const icu::UnicodeString decoded = Decode(a_Text);
    std::u32string characters;
    // Steps by whole code points, so a surrogate pair counts as one character and is never cut in
    // half.
    for (int32_t index = 0; index < decoded.length(); index = decoded.moveIndex32(index, 1)) {
        const char32_t character = decoded.char32At(index);
        characters.push_back(character < 0x20 || (character >= 0x7F && character < 0xA0) ? REPLACEMENT : character);
    }
    if (characters.size() > a_Limit) {
        // Two thirds of what is left from the start, the rest from the end.
        const std::size_t kept = a_Limit > 0 ? a_Limit - 1 : 0;
        // With a limit of 80 and a longer text, 79 characters are kept beside the ellipsis: 53
        // from the start and 26 from the end.
        const std::size_t head = kept - kept / 3;
        characters = characters.substr(0, head) + U'\u2026' + characters.substr(characters.size() - (kept - head));
    }
    return Encode(icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(characters.data()),
                                                static_cast<int32_t>(characters.size())));
}

} // namespace engine
