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
    for (size_t found = a_Text.find(a_From); found != std::string_view::npos; found = a_Text.find(a_From)) {
        result.append(a_Text.substr(0, found)).append(a_To);
        a_Text.remove_prefix(found + a_From.size());
    }
    return result.append(a_Text);
}

std::string RegexReplace(std::string_view a_Text, std::string_view a_Pattern, std::string_view a_Replacement)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = Decode(a_Text);
    icu::RegexMatcher matcher(Decode(a_Pattern), text, 0, status);
    const icu::UnicodeString result = matcher.replaceAll(Decode(a_Replacement), status);
    if (U_FAILURE(status)) {
        throw std::invalid_argument(std::string("Bad regular expression: ") + u_errorName(status));
    }
    return Encode(result);
}

} // namespace engine
