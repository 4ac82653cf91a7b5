/*
 * Looks up typed values in decoded JSON and answers the caller's default when nothing fits. Scalar
 * lookups go through one search that accepts an exact type or parses a number from the value's
 * text. Whole numbers try a 64-bit integer first and then a double, and the 32-bit forms narrow
 * the wider result. The two array lookups share a template and differ only in how they convert an
 * item.
 */
#include "framework/persistence/json/dict_helper.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace QNT {
namespace {

using namespace engine;

// Lets the warnings print a type for a stored null as well.
std::string TypeNameOrNull(const Value& a_Value) { return a_Value.IsNone() ? "NULL" : a_Value.GetType()->name; }

/// The value as a double, read from its text form like every lookup; NaN counts as no number.
std::optional<double> FindReal(const ValueMap* a_Dict, const std::string& a_Key)
{
    // The empty default sets a missing number apart from any stored one, 0 included. Logging is
    // off because the callers word their own warning.
    const auto real = DictHelper::GetValueFromDict<std::optional<double>>(a_Dict, a_Key, std::nullopt, false);
    return real && !std::isnan(*real) ? real : std::nullopt;
}

/// `a_Convert` makes an element of the array from an item of a list.
template <class TArray, class TConvert>
TArray GetArray(const ValueMap& a_Dict, const std::string& a_Key, TArray a_DefaultValue, bool a_DoDebug,
                std::string_view a_Kind, TConvert a_Convert)
{
    // Null when the key is missing, whereas a stored null gives a pointer to a none value. The
    // warnings below rely on that difference.
    const Value* value = a_Dict.Find(a_Key);
    if (value && !value->IsNone() && value->GetType()->kind == TypeKind::List) {
        const Type& element = value->GetType()->element();
        // The list must have untyped elements or exactly the array's element type. A list typed as
        // 64-bit integers therefore gives the default, even where each item could be written as
        // text.
        if (element.kind == TypeKind::Any || &element == &TypeOf<typename TArray::value_type>()) {
            TArray array;
            for (const Value& item : value->GetType()->items(value->Data())) {
                // An item that cannot be converted still takes its place as an empty entry, so
                // indices match the source list. An empty list gives an empty array, not the
                // default.
                array.push_back(a_Convert(item));
            }
            return array;
        }
    }
    // The missing key is tested first, which is what allows the second branch to dereference the
    // value.
    if (a_DoDebug && !value) {
        Log::Warning(fmt::format("JSON Dict doesnt have key [{}]. Cant get {} array from this dict.", a_Key, a_Kind));
    } else if (a_DoDebug) {
        Log::Warning(
            fmt::format("OBJ is unknown type - [{}]. Cant get {} array from it.", TypeNameOrNull(*value), a_Kind));
    }
    return a_DefaultValue;
}

} // namespace

Value DictHelper::Find(const Dict* a_Dict, const std::string& a_Key, const Type& a_Type)
{
    const Value* value = a_Dict ? a_Dict->Find(a_Key) : nullptr;
    // No map, no key and a stored null look the same to the callers: nothing found.
    if (!value || value->IsNone()) {
        return {};
    }
    // An exact match is returned as stored, without a detour through text that could lose
    // precision.
    if (value->GetType() == &a_Type || a_Type.kind == TypeKind::Any) {
        return *value;
    }
    // Only these types are parsed from text. A stored text "42" can be read as a 32-bit integer,
    // but a stored number 42 asked for as a string gives none, because other types must match
    // exactly.
    const bool isNumber =
        &a_Type == &TypeOf<int32_t>() || &a_Type == &TypeOf<int64_t>() || a_Type.kind == TypeKind::Real;
    return isNumber ? a_Type.parse(value->ToString()) : Value();
}

void DictHelper::WarnOfDefault(const Dict* a_Dict, const std::string& a_Key, const Type& a_Type,
                               const Value& a_DefaultValue)
{
    if (!a_Dict) {
        // The default is left out of this message alone. A stored null goes to the next branch,
        // since its key exists, and is shown there with the type "NULL".
        Log::Warning(fmt::format("Dictionary is NULL - cant get key [{}], returning default value.", a_Key));
    } else if (const Value* value = a_Dict->Find(a_Key)) {
        Log::Warning(
            fmt::format("Dictionary DOES have the key [{}], but it is not of type [{}] - it is actually of type "
                        "[{}] with value [{}]. Returning default value of [{}]...",
                        a_Key, a_Type.name, TypeNameOrNull(*value), value->ToString(), a_DefaultValue.ToString()));
    } else {
        Log::Warning(fmt::format("Dictionary does not have key [{}], returning default value of [{}]...", a_Key,
                                 a_DefaultValue.ToString()));
    }
}

int64_t DictHelper::GetLongValue(const Dict* a_Dict, const std::string& a_Key, int64_t a_DefaultValue, bool a_DoDebug)
{
    return a_Dict ? GetLongValueFromDict(a_Dict, a_Key, a_DefaultValue, a_DoDebug) : a_DefaultValue;
}

// The 64-bit lookups read every text that the 32-bit ones could, so neither chain needs to go on to those.
int64_t DictHelper::GetLongValueFromDict(const Dict* a_Dict, const std::string& a_Key, int64_t a_DefaultValue,
                                         bool a_DoDebug)
{
    // Integers come first because a double is exact only up to 2^53: 9007199254740993 would turn
    // into 9007199254740992.
    if (const Value integer = Find(a_Dict, a_Key, TypeOf<int64_t>()); !integer.IsNone()) {
        return integer.As<int64_t>();
    }
    // Casting a double outside the 64-bit range is undefined, hence the bounds. The lower one,
    // -2^63, is itself a valid integer, while 2^63 is one more than the largest. Within them 3.9
    // gives 3 and -3.9 gives -3.
    if (const std::optional<double> real = FindReal(a_Dict, a_Key); real && *real >= -0x1p63 && *real < 0x1p63) {
        return static_cast<int64_t>(*real);
    }
    if (a_DoDebug) {
        Log::Warning(fmt::format("Dictionary does not have key [{}], returning default long value of [{}]...", a_Key,
                                 a_DefaultValue));
    }
    return a_DefaultValue;
}

int32_t DictHelper::GetIntValue(const Dict* a_Dict, const std::string& a_Key, int32_t a_DefaultValue, bool a_DoDebug)
{
    // Values beyond 32 bits wrap instead of giving the default: 4294967297 becomes 1. The default
    // itself survives the widening and narrowing unchanged.
    return static_cast<int32_t>(GetLongValue(a_Dict, a_Key, a_DefaultValue, a_DoDebug));
}

int32_t DictHelper::GetIntValueFromDict(const Dict* a_Dict, const std::string& a_Key, int32_t a_DefaultValue,
                                        bool a_DoDebug)
{
    return static_cast<int32_t>(GetLongValueFromDict(a_Dict, a_Key, a_DefaultValue, a_DoDebug));
}

double DictHelper::GetDoubleValueFromDict(const Dict* a_Dict, const std::string& a_Key, double a_DefaultValue,
                                          bool a_DoDebug)
{
    const std::optional<double> real = FindReal(a_Dict, a_Key);
    if (!real && a_DoDebug) {
        Log::Warning(fmt::format("Dictionary does not have key [{}], returning default float value of [{}]...", a_Key,
                                 a_DefaultValue));
    }
    // A missing key, a stored null, unreadable text and NaN all end in the default here.
    return real.value_or(a_DefaultValue);
}

float DictHelper::GetFloatValue(const Dict* a_Dict, const std::string& a_Key, float a_DefaultValue, bool a_DoDebug)
{
    return a_Dict ? GetFloatValueFromDict(a_Dict, a_Key, a_DefaultValue, a_DoDebug) : a_DefaultValue;
}

float DictHelper::GetFloatValueFromDict(const Dict* a_Dict, const std::string& a_Key, float a_DefaultValue,
                                        bool a_DoDebug)
{
    // The default passes through double without loss, while a stored number is rounded to float
    // precision.
    return static_cast<float>(GetDoubleValueFromDict(a_Dict, a_Key, a_DefaultValue, a_DoDebug));
}

DictHelper::StringArray DictHelper::GetStringArrayValue(const Dict* a_Dict, const std::string& a_Key,
                                                        StringArray a_DefaultValue, bool a_DoDebug)
{
    // The next method takes a reference, so a missing map has to be settled before the call.
    return a_Dict ? GetStringArrayFromJsonDict(*a_Dict, a_Key, std::move(a_DefaultValue), a_DoDebug) : a_DefaultValue;
}

DictHelper::StringArray DictHelper::GetStringArrayFromJsonDict(const Dict& a_JSONDict, const std::string& a_Key,
                                                               StringArray a_DefaultValue, bool a_DoDebug)
{
    return GetArray(a_JSONDict, a_Key, std::move(a_DefaultValue), a_DoDebug, "string", [](const Value& a_Item) {
        // A null item stays an empty entry and is not turned into text: an untyped list of 1, null
        // and "a" gives "1", none and "a".
        return a_Item.IsNone() ? std::nullopt : std::optional(a_Item.ToString());
    });
}

DictHelper::DictArray DictHelper::GetDictArrayValue(const Dict* a_Dict, const std::string& a_Key,
                                                    DictArray a_DefaultValue, bool a_DoDebug)
{
    return a_Dict ? GetDictArrayFromJsonDict(*a_Dict, a_Key, std::move(a_DefaultValue), a_DoDebug) : a_DefaultValue;
}

DictHelper::DictArray DictHelper::GetDictArrayFromJsonDict(const Dict& a_JSONDict, const std::string& a_Key,
                                                           DictArray a_DefaultValue, bool a_DoDebug)
{
    return GetArray(a_JSONDict, a_Key, std::move(a_DefaultValue), a_DoDebug, "dict", [](const Value& a_Item) {
        // The nested map is copied, so keys added to or removed from the result do not change the
        // source.
        const auto* map = a_Item.TryAs<Dict>();
        return map ? std::optional(*map) : std::nullopt;
    });
}

} // namespace QNT
