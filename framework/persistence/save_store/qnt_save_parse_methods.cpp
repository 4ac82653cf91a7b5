/*
 * Converts single values between their type in the game and the form in which a save holds them.
 * The SET functions choose the conversion by the value's own type, the GET functions by the type
 * that the caller asks for. Both sides test in the same order: none, values kept as they are,
 * enumerations, and last the vectors and colours. No state is kept, and a result of none is what
 * makes the two entry functions answer false.
 */
#include "framework/persistence/save_store/qnt_save_parse_methods.h"

#include "engine/core/errors.h"
#include "framework/dev_tools/qnt_debug.h"

#include <fmt/core.h>

namespace QNT::SaveSystem {

using namespace engine;

namespace {

// Used in both directions, so a kind added here is stored unconverted and also read back with a
// plain `ConvertTo`.
bool IsKeptAsItIs(const Type& a_Type)
{
    return a_Type.IsPrimitive() || a_Type.kind == TypeKind::Plain || a_Type.kind == TypeKind::Text;
}

/// A map of floats comes back from the JSON save as a map of values that hold doubles.
FloatMap AsFloatMap(const Value& a_SaveValue)
{
    const auto* decoded = a_SaveValue.TryAs<ValueMap>();
    // An entry that has not been through JSON is still the `FloatMap` that the SET side made.
    if (!decoded)
        return a_SaveValue.As<FloatMap>();
    FloatMap floats;
    for (const auto& [key, value] : *decoded)
        floats.insert_or_assign(key, float(value.As<double>()));
    return floats;
}

/// Likewise an enumeration's integer comes back as a double.
int32_t AsEnumerationNumber(const Value& a_SaveValue)
{
    const auto* decoded = a_SaveValue.TryAs<double>();
    // A decoded 3.0 is whole and becomes the integer 3. A 2.5 is left as a double, so it is not
    // silently cut down to 2.
    const bool isWhole = decoded && *decoded == std::trunc(*decoded);
    return (isWhole ? a_SaveValue.ConvertTo(TypeOf<int32_t>()) : a_SaveValue).As<int32_t>();
}

} // namespace

bool qntSaveParseMethods::SET_ParseKnownTypes(const Value& a_objectToParse, Value& a_results)
{
    const Type* type = a_objectToParse.GetType();
    // None has no type, so this test must come before the type is dereferenced.
    if (!type) {
        a_results = {};
    } else if (IsKeptAsItIs(*type)) {
        a_results = a_objectToParse;
    } else if (type->kind == TypeKind::Enumeration) {
        a_results = a_objectToParse.ConvertTo(type->element()).As<int32_t>();
    } else {
        a_results = SET_ParseEngineObject(a_objectToParse, *type);
    }
    // The output is overwritten on each path that returns, so after false it holds none and not
    // its earlier value.
    return !a_results.IsNone();
}

Value qntSaveParseMethods::SET_ParseEngineObject(const Value& a_objectToParse, const Type& a_typeInfo)
{
    // Types are compared by address, so only the exact type matches. `Object` itself is logged and
    // then falls through to none; a class derived from it gives none without a message.
    if (&a_typeInfo == &TypeOf<Object>())
        qntDebug::LogError(fmt::format("qntSave Parse Error: {} is Engine Object but is unsupported, cannot parse!!!",
                                       a_typeInfo.name));
    if (&a_typeInfo == &TypeOf<Vector2>())
        return Set_ParseVector2(a_objectToParse.As<Vector2>());
    if (&a_typeInfo == &TypeOf<Vector3>())
        return Set_ParseVector3(a_objectToParse.As<Vector3>());
    if (&a_typeInfo == &TypeOf<Vector4>())
        return Set_ParseVector4(a_objectToParse.As<Vector4>());
    if (&a_typeInfo == &TypeOf<Color>())
        return SET_ParseEngineColor(a_objectToParse.As<Color>());
    // Goes through `Color` so that both colour types share one format: a channel of 255 is saved
    // as 1 and one of 51 as 0.2. The map does not tell which type it came from, so either can be
    // read back as the other.
    if (&a_typeInfo == &TypeOf<Color32>())
        return SET_ParseEngineColor(a_objectToParse.As<Color32>().ToColor());
    return {};
}

// The letters used as keys here and below are part of the save format. The `Get_` functions look
// up the same ones, so the two sides must change together.
FloatMap qntSaveParseMethods::Set_ParseVector2(Vector2 a_vector) { return {{"x", a_vector.x}, {"y", a_vector.y}}; }

FloatMap qntSaveParseMethods::Set_ParseVector3(Vector3 a_vector)
{
    return {{"x", a_vector.x}, {"y", a_vector.y}, {"z", a_vector.z}};
}

FloatMap qntSaveParseMethods::Set_ParseVector4(Vector4 a_vector)
{
    return {{"x", a_vector.x}, {"y", a_vector.y}, {"z", a_vector.z}, {"w", a_vector.w}};
}

FloatMap qntSaveParseMethods::SET_ParseEngineColor(Color a_color)
{
    return {{"r", a_color.r}, {"g", a_color.g}, {"b", a_color.b}, {"a", a_color.a}};
}

bool qntSaveParseMethods::GET_ParseIntoKnownTypes(const Value& a_objectToParse, const Type& a_typeInfo, Value& a_result)
{
    if (a_objectToParse.IsNone()) {
        a_result = {};
    } else if (IsKeptAsItIs(a_typeInfo)) {
        // Numbers from a JSON save arrive as doubles, so an integer 7 comes in as 7.0 and is
        // converted to the type asked for.
        a_result = a_objectToParse.ConvertTo(a_typeInfo);
    } else if (a_typeInfo.kind == TypeKind::Enumeration) {
        a_result = a_typeInfo.fromNumber(AsEnumerationNumber(a_objectToParse));
    } else {
        a_result = GET_ParseIntoEngineObject(a_objectToParse, a_typeInfo);
    }
    return !a_result.IsNone();
}

Value qntSaveParseMethods::GET_ParseIntoEngineObject(const Value& a_objectToParse, const Type& a_typeInfo)
{
    if (&a_typeInfo == &TypeOf<Object>())
        qntDebug::LogError(fmt::format(
            "qntSave Get Parse Error: {} is Engine Object but is unsupported, cannot return type!!!", a_typeInfo.name));
    if (&a_typeInfo == &TypeOf<Vector2>())
        return Get_ParseIntoVec2(AsFloatMap(a_objectToParse));
    if (&a_typeInfo == &TypeOf<Vector3>())
        return Get_ParseIntoVec3(AsFloatMap(a_objectToParse));
    if (&a_typeInfo == &TypeOf<Vector4>())
        return Get_ParseIntoVec4(AsFloatMap(a_objectToParse));
    if (&a_typeInfo == &TypeOf<Color>())
        return GET_ParseIntoColor(AsFloatMap(a_objectToParse));
    if (&a_typeInfo == &TypeOf<Color32>())
        return Color32::From(GET_ParseIntoColor(AsFloatMap(a_objectToParse)));
    return {};
}

Vector2 qntSaveParseMethods::Get_ParseIntoVec2(const FloatMap& a_retrievedDict)
{
    return {a_retrievedDict.at("x"), a_retrievedDict.at("y")};
}

// Further components are ignored and missing ones throw: a saved four-part vector (1, 2, 3, 4)
// reads here as (1, 2, 3), while a saved two-part vector fails on "z".
Vector3 qntSaveParseMethods::Get_ParseIntoVec3(const FloatMap& a_retrievedDict)
{
    return {a_retrievedDict.at("x"), a_retrievedDict.at("y"), a_retrievedDict.at("z")};
}

Vector4 qntSaveParseMethods::Get_ParseIntoVec4(const FloatMap& a_retrievedDict)
{
    return {a_retrievedDict.at("x"), a_retrievedDict.at("y"), a_retrievedDict.at("z"), a_retrievedDict.at("w")};
}

Color qntSaveParseMethods::GET_ParseIntoColor(const FloatMap& a_retrievedDict)
{
    return {a_retrievedDict.at("r"), a_retrievedDict.at("g"), a_retrievedDict.at("b"), a_retrievedDict.at("a")};
}

} // namespace QNT::SaveSystem
