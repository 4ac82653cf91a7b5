#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/reflection/value.h"

namespace QNT::SaveSystem {

/// On a field or property of a reflected class: it is saved.
struct qntSaveAttribute {};

/// On a reflected class or one of its bases: every field and property is saved.
struct qntSaveAllAttribute {};

/// Converts the kinds of value that a save holds directly. A plain value or a text is kept as it is, an enumeration
/// as a 32-bit integer, and a vector or colour as a map from its component letters to floats; a 32-bit colour's
/// channels then run from 0 to 1 too.
class qntSaveParseMethods {
public:
    /// False for none and for every other kind.
    static bool SET_ParseKnownTypes(const engine::Value& a_objectToParse, engine::Value& a_results);
    /// None unless the value is a vector or a colour.
    static engine::Value SET_ParseEngineObject(const engine::Value& a_objectToParse, const engine::Type& a_typeInfo);
    static engine::FloatMap Set_ParseVector2(engine::Vector2 a_vector);
    static engine::FloatMap Set_ParseVector3(engine::Vector3 a_vector);
    static engine::FloatMap Set_ParseVector4(engine::Vector4 a_vector);
    static engine::FloatMap SET_ParseEngineColor(engine::Color a_color);

    /// False for none and when another kind is asked for. Throws when the save value does not convert to the type.
    static bool GET_ParseIntoKnownTypes(const engine::Value& a_objectToParse, const engine::Type& a_typeInfo,
                                        engine::Value& a_result);
    static engine::Value GET_ParseIntoEngineObject(const engine::Value& a_objectToParse,
                                                   const engine::Type& a_typeInfo);
    /// These throw std::out_of_range for a missing component.
    static engine::Vector2 Get_ParseIntoVec2(const engine::FloatMap& a_retrievedDict);
    static engine::Vector3 Get_ParseIntoVec3(const engine::FloatMap& a_retrievedDict);
    static engine::Vector4 Get_ParseIntoVec4(const engine::FloatMap& a_retrievedDict);
    static engine::Color GET_ParseIntoColor(const engine::FloatMap& a_retrievedDict);
};

} // namespace QNT::SaveSystem
