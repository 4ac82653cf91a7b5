/*
 * Converts between callers' values and the form that a save stores. Known kinds are handled by
 * qntSaveParseMethods in both directions; other class objects become a map from member name to
 * value, and are rebuilt by filling a default instance from that map. Both directions walk the
 * members through ForEachSavedMember, so they agree on which ones are saved.
 */
#include "engine/core/log.h"
#include "framework/persistence/save_store/qnt_save_parse_methods.h"
#include "framework/persistence/save_store/qnt_save_parser.h"

namespace QNT::SaveSystem {

using namespace engine;

namespace {

/// Calls `a_Visit(member, "property" or "field")` for each member that is saved.
template <class Visit> void ForEachSavedMember(const Type& a_Type, Visit a_Visit)
{
    // The attribute on the class or on a base selects all members; otherwise each member needs its
    // own mark.
    const bool savesAll = a_Type.HasOrInherits<qntSaveAllAttribute>();
    for (const auto& [members, sort] :
         {std::pair(&a_Type.properties, "property"), std::pair(&a_Type.fields, "field")}) {
        for (const Member& member : *members) {
            if (savesAll || member.attributes.template Find<qntSaveAttribute>())
                a_Visit(member, sort);
        }
    }
}

} // namespace

Value qntSaveParser::ParseObjectForDict(const Value& a_objectToParse)
{
    if (Value known; qntSaveParseMethods::SET_ParseKnownTypes(a_objectToParse, known))
        return known;
    const Type* type = a_objectToParse.GetType();
    if (type && type->kind == TypeKind::Map)
        throw SaveError("[qntSaveParser] Cannot currently parse dictionary objects! Not implemented!");
    if (!type || type->kind != TypeKind::Class)
        throw SaveError(fmt::format("[qntSaveParser] Unable to parse provided object to dict: {} not supported!!",
                                    type ? type->name : "null"));
    return ParseToDict(a_objectToParse);
}

ValueMap qntSaveParser::ParseToDict(const Value& a_classInstance)
{
    const Type* type = a_classInstance.GetType();
    // Saving needs no new instance, but ParseFromDict does, so a class that could not be rebuilt
    // is refused before it is stored.
    if (!type || !type->create)
        throw SaveError("qntSaveParser: Classes must have a public default parameterless constructor defined!");
    ValueMap map;
    ForEachSavedMember(*type, [&](const Member& a_Member, const char*) {
        Value saved;
        // Members are not parsed recursively, so one that holds an ordinary class object is
        // skipped. Properties come before fields, so a field with the same name as a property
        // overwrites its entry.
        if (a_Member.get && qntSaveParseMethods::SET_ParseKnownTypes(a_Member.get(a_classInstance.Data()), saved))
            map.insert_or_assign(a_Member.name, saved);
        else
            Log::Warning("[qntSaveParser] Skipping parsing " + a_Member.name);
    });
    return map;
}

Value qntSaveParser::ParseFromDict(const Value& a_retrievedObj, const Type& a_Type)
{
    if (Value known; qntSaveParseMethods::GET_ParseIntoKnownTypes(a_retrievedObj, a_Type, known))
        return known;
    // Comes before the class check, so an absent value yields a default instance of any type that
    // can be created.
    if (a_retrievedObj.IsNone() && a_Type.create)
        return a_Type.create();
    if (a_Type.kind != TypeKind::Class)
        throw SaveError(fmt::format("[qntSaveParser] Unable to retrieve type: {} is not supported!!!", a_Type.name));
    if (!a_Type.create)
        throw SaveError(fmt::format(
            "[qntSaveParser] {} class must have a public default parameterless constructor defined!", a_Type.name));

    const Value object = a_Type.create();
    ForEachSavedMember(a_Type, [&](const Member& a_Member, const char* a_Sort) {
        const Value* saved = a_retrievedObj.As<ValueMap>().Find(a_Member.name);
        Value converted;
        // The null test must precede the dereference below. With a map of only "hp" = 5 and a
        // class that saves hp and mp, hp becomes 5 and mp keeps its default with a warning. Map
        // entries without a matching member are ignored.
        if (!saved)
            Log::Warning(fmt::format("[qntSaveParser] Skipping unfound {}: {}", a_Sort, a_Member.name));
        else if (!qntSaveParseMethods::GET_ParseIntoKnownTypes(*saved, a_Member.type(), converted))
            Log::Error(fmt::format("[qntSaveParser] Unable to parse {} on retrieval!", a_Member.type().name));
        else if (a_Member.set)
            a_Member.set(object.Data(), converted);
    });
    return object;
}

} // namespace QNT::SaveSystem
