/*
 * Holds the parts of `Value` that need no template: text form, comparison and conversion. They
 * work through the function pointers of the value's `Type`, where a null pointer means that the
 * type lacks the operation.
 */
#include "engine/reflection/value.h"

#include <fmt/format.h>

#include "engine/core/errors.h"
#include "engine/core/unicode.h"

namespace engine {

void detail::ThrowInvalidCast(const Type* a_From, const Type& a_To)
{
    throw InvalidCastError(
        fmt::format("A value of type [{}] cannot be used as a [{}].", a_From ? a_From->name : "none", a_To.name));
}

// The separate overload for float gives the shortest digits for that width: 0.1f is written "0.1",
// where widening to double first would give "0.10000000149011612".
std::string detail::RealText(float a_Number) { return fmt::to_string(a_Number); }

std::string detail::RealText(double a_Number) { return fmt::to_string(a_Number); }

std::string detail::DecimalText(long double a_Number)
{
    constexpr long double LIMIT = 0x1p96L;
    // Written as a negation so that NaN is refused along with infinity.
    if (!(std::abs(a_Number) < LIMIT)) {
        throw std::overflow_error("The number is too large for a decimal.");
    }
    std::array<char, 400> digits{};
    // A whole number keeps all digits of the long double. A fraction goes through double, so that
    // 0.1 is written "0.1" without the digits of its binary error.
    const bool isWhole = a_Number == std::trunc(a_Number);
    char* end = digits.data() + digits.size();
    end = isWhole ? std::to_chars(digits.data(), end, a_Number, std::chars_format::fixed).ptr
                  : std::to_chars(digits.data(), end, static_cast<double>(a_Number), std::chars_format::fixed).ptr;
    return {digits.data(), end};
}

Value::Value(const char* a_Text) : Value(a_Text ? Value(std::string(a_Text)) : Value()) {}

std::string Value::ToString() const
{
    if (IsNone()) {
        return {};
    }
    return m_Type->toText ? m_Type->toText(Data()) : m_Type->name;
}

bool Value::Equals(const Value& a_Other) const
{
    // There is no conversion: an integer 1 and a real 1 differ. Two nones are equal by their null
    // addresses, which also keeps the null type from being dereferenced.
    return m_Type == a_Other.m_Type &&
           (Data() == a_Other.Data() || (m_Type->equals && m_Type->equals(Data(), a_Other.Data())));
}

Value Value::ConvertTo(const Type& a_Type) const
{
    if (m_Type == &a_Type || a_Type.kind == TypeKind::Any) {
        return *this;
    }
    if (m_Type && a_Type.kind == TypeKind::Text) {
        return ToString();
    }
    // Numbers, flags, characters and enumerations meet in long double: 2.5 becomes the integer 2,
    // by ties to even. A text has no `toNumber` and goes on to `parse`.
    if (m_Type && m_Type->toNumber && a_Type.fromNumber) {
        return a_Type.fromNumber(m_Type->toNumber(Data()));
    }
    const std::string* text = TryAs<std::string>();
    if (!text || !a_Type.parse) {
        detail::ThrowInvalidCast(m_Type, a_Type);
    }
    Value parsed = a_Type.parse(*text);
    if (parsed.IsNone()) {
        throw FormatError(fmt::format("The text [{}] is not a [{}].", *text, a_Type.name));
    }
    return parsed;
}

} // namespace engine
