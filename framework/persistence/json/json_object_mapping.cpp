/*
 * Moves data between reflected objects and maps keyed by member name. Writing collects the marked
 * members. Reading takes each key of the map, finds a member by its name or else by its short
 * name, and converts the value to that member's type. Conversion and filling call each other for
 * nested objects, so the recursion is as deep as the data. Most mismatches are logged and reading
 * goes on, but a value that is no list throws when a list is wanted.
 */
#include <fmt/format.h>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/unicode.h"
#include "framework/persistence/json/json_attributes.h"
#include "framework/persistence/json/qnt_json.h"

namespace QuennetTools::QNTUtils::Scripts::Json {
namespace {

using namespace engine;
using QNT::QNTSerializableAttribute;

void Assign(const Member& a_Member, const Value& a_Object, const Value& a_Value)
{
    // A member without a setter is skipped silently; callers that want this reported must test for
    // it themselves.
    if (a_Member.set) {
        const Type& type = a_Member.type();
        a_Member.set(a_Object.Data(),
                     a_Value.GetType() == &type ? a_Value : QNTJson::GetObjectOfMatchingType(&type, a_Value));
    }
}

bool HasShortName(const Member& a_Member, const std::string& a_Key)
{
    const auto* attribute = a_Member.attributes.Find<QNTSerializableAttribute>();
    // The short name is empty by default, so without the test for an empty key, such a key would
    // match every marked instance member that has no short name.
    return !a_Member.isStatic && attribute && !a_Key.empty() && attribute->ShortName == a_Key;
}

// Needs no attribute on the member, so reading also reaches members that writing leaves out.
// Fields are searched before properties, and the first match ends the search.
bool AssignByName(const std::string& a_Key, const Value& a_Value, const Value& a_Object)
{
    for (const std::vector<Member>* members : {&a_Object.GetType()->fields, &a_Object.GetType()->properties}) {
        for (const Member& member : *members) {
            if (!member.isStatic && member.name == a_Key) {
                Assign(member, a_Object, a_Value);
                // The name counts as found even if the member has no setter, so short names are
                // not tried and no error is logged.
                return true;
            }
        }
    }
    return false;
}

bool AssignByShortName(const std::string& a_Key, const Value& a_Value, const Value& a_Object)
{
    const Type& type = *a_Object.GetType();
    for (const std::vector<Member>* members : {&type.fields, &type.properties}) {
        // Members may share a short name, and each writable one in the same group receives the
        // value. Properties are tried only if no field took it.
        bool assigned = false;
        for (const Member& member : *members) {
            if (!HasShortName(member, a_Key)) {
                continue;
            }
            if (member.set) {
                Assign(member, a_Object, a_Value);
                assigned = true;
            } else {
                Log::Error(fmt::format("Property exists, but you cannot write to it for [{}] on object [{}] of type "
                                       "[{}]! Wanted to set it to value [{}].",
                                       Excerpt(a_Key), a_Object.ToString(), type.name, Excerpt(a_Value.ToString())));
            }
        }
        if (assigned) {
            return true;
        }
    }
    return false;
}

/// The types that are read from a value's text form.
bool IsParsedFromText(const Type& a_Type)
{
    // Doubles and 64-bit integers are not in this set, so they go on to the exact type check in
    // `GetObjectOfMatchingType`.
    return &a_Type == &TypeOf<int32_t>() || &a_Type == &TypeOf<float>() || &a_Type == &TypeOf<DateTime>() ||
           a_Type.kind == TypeKind::Enumeration;
}

Value ToList(const Type& a_ListType, const Value& a_Value)
{
    if (a_Value.GetType()->kind != TypeKind::List) {
        // Nothing here catches this, so it also ends the `FromDictionary` call in progress, and
        // keys not yet visited stay unassigned.
        throw InvalidCastError(fmt::format("A [{}] cannot fill a [{}].", a_Value.GetType()->name, a_ListType.name));
    }
    // A new list is filled and later replaces the member's old one; nothing is appended to
    // existing contents. Each item is converted by itself, so one list can hold nested objects or
    // further lists.
    Value list = a_ListType.create();
    for (const Value& item : a_Value.GetType()->items(a_Value.Data())) {
        a_ListType.append(list.Data(), QNTJson::GetObjectOfMatchingType(&a_ListType.element(), item));
    }
    return list;
}

Value ToMap(const Type& a_MapType, const Value& a_Value)
{
    Value map = a_MapType.create();
    for (const auto& [key, value] : a_Value.GetType()->entries(a_Value.Data())) {
        // Keys are converted like values, since JSON has only text keys: "7" becomes 7 in a map
        // keyed by 32-bit integers.
        a_MapType.insert(map.Data(), QNTJson::GetObjectOfMatchingType(&a_MapType.key(), key),
                         QNTJson::GetObjectOfMatchingType(&a_MapType.element(), value));
    }
    return map;
}

} // namespace

bool QNTJson::ClassHasJSONSerializeAttribute(const Type& a_Type)
{
    return a_Type.attributes.Find<QNT::QNTSerializableClassAttribute>() != nullptr;
}

std::optional<ValueMap> QNTJson::ToDictionary(const Value& a_Object, bool /*a_Pretty*/, bool a_ExcludeEditor)
{
    if (a_Object.IsNone()) {
        Log::Error("Object to turn into a dictionary is null!");
        // Distinct from the empty map that an object without marked members gives.
        return std::nullopt;
    }
    ValueMap map;
    for (const std::vector<Member>* members : {&a_Object.GetType()->fields, &a_Object.GetType()->properties}) {
        for (const Member& member : *members) {
            const auto* attribute = member.attributes.Find<QNTSerializableAttribute>();
            if (!attribute || member.isStatic || !member.get || (a_ExcludeEditor && attribute->EditorOnly)) {
                continue;
            }
            const bool useShortName = a_ExcludeEditor && !attribute->ShortName.empty();
            // A member "health" with the short name "h" is stored under "h" only when editor-only
            // members are excluded. Nested objects are stored as they are, not as maps. If two
            // members yield the same key, the later one wins, and properties come after fields.
            map.insert_or_assign(useShortName ? attribute->ShortName : member.name, member.get(a_Object.Data()));
        }
    }
    return map;
}

void QNTJson::jsonDecodeClass(std::optional<std::string_view> a_Json, const Value& a_Class)
{
    if (a_Class.IsNone()) {
        Log::Error("Cannot decode class into a null base class!");
        return;
    }
    // Text that does not decode to a map gives a null pointer here, which the callee logs. The
    // pointer refers into the decoded value, so it must not be kept beyond this statement.
    FromDictionary(jsonDecode(a_Json).TryAs<ValueMap>(), a_Class);
}

void QNTJson::FromDictionary(const ValueMap* a_JSONDict, const Value& a_Object)
{
    if (!a_JSONDict) {
        Log::Error("JSON Dict is null! Cannot load from dictionary!");
        return;
    }
    if (a_Object.IsNone()) {
        Log::Error("Object is null! Cannot load from dictionary!");
        return;
    }
    // Driven by the map's keys, so members that the map does not mention keep their current
    // values.
    for (const auto& [key, value] : *a_JSONDict) {
        if (!AssignByName(key, value, a_Object) && !AssignByShortName(key, value, a_Object)) {
            Log::Error(fmt::format(
                "Loading field name [{}], but cant find a matching field or property! Skipping it. (Value is [{}].",
                Excerpt(key), Excerpt(value.ToString())));
        }
    }
}

Value QNTJson::GetObjectOfMatchingType(const Type* a_FieldType, const Value& a_CurrentValue)
{
    if (!a_FieldType || a_CurrentValue.IsNone()) {
        return {};
    }
    const Type& wanted = *a_FieldType;
    const Type& given = *a_CurrentValue.GetType();
    if (IsParsedFromText(wanted)) {
        const Value parsed = wanted.parse(a_CurrentValue.ToString());
        // Text that cannot be parsed hands back the original value, without a log entry.
        return parsed.IsNone() ? a_CurrentValue : parsed;
    }
    // Tested before the exact type, so even a list of the wanted type is rebuilt here with its
    // items converted.
    if (wanted.kind == TypeKind::List) {
        return ToList(wanted, a_CurrentValue);
    }
    if (&given == &wanted || wanted.kind == TypeKind::Any) {
        return a_CurrentValue;
    }
    // Equal types have returned above, so this handles maps whose key or element types differ.
    if (wanted.kind == TypeKind::Map && given.kind == TypeKind::Map) {
        return ToMap(wanted, a_CurrentValue);
    }
    if (const auto* members = a_CurrentValue.TryAs<ValueMap>();
        members && wanted.kind == TypeKind::Class && wanted.create) {
        // Members without a key in the map keep what creation gave them.
        Value object = wanted.create();
        FromDictionary(members, object);
        return object;
    }
    Log::Error(fmt::format("Value type mismatch - field is expecting a [{}], but you are giving it a [{}]!",
                           wanted.name, given.name));
    // The value goes back unconverted, so callers cannot take the result to be of the wanted type.
    return a_CurrentValue;
}

} // namespace QuennetTools::QNTUtils::Scripts::Json
