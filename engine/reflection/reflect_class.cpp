/*
 * Fills the member lists of a class's description. `DescribeClass` lists the class's own members
 * first, then runs its annotations, and calls `Inherit` last. That order lets an own member hide
 * an inherited one, and it means that annotations reach own members only.
 */
#include "engine/reflection/reflect_class.h"

#include <algorithm>

namespace engine::detail {
namespace {

void InheritMembers(std::vector<Member>& a_Members, const std::vector<Member>& a_Inherited, void* (*a_ToBase)(void*))
{
    for (const Member& inherited : a_Inherited) {
        // The first member of a name stays, so an own member wins over a base's, and an earlier
        // base over a later one.
        if (std::ranges::find(a_Members, inherited.name, &Member::name) != a_Members.end()) {
            continue;
        }
        Member& member = a_Members.emplace_back(inherited);
        if (inherited.get) {
            // The accessor refers to the base's own `Member`, so the base's description must
            // outlive this one and its lists must no longer change. `a_ToBase` adjusts the
            // address, because a base need not lie at the start of the object.
            member.get = [&inherited, a_ToBase](const void* a_Object) {
                return inherited.get(a_ToBase(const_cast<void*>(a_Object)));
            };
        }
        if (inherited.set) {
            member.set = [&inherited, a_ToBase](void* a_Object, const Value& a_Value) {
                inherited.set(a_ToBase(a_Object), a_Value);
            };
        }
    }
}

} // namespace

Member& PropertyNamed(Type& a_Type, const std::string& a_Name, TypeGetter a_PropertyType, bool a_IsStatic)
{
    // A getter `X` and a setter `SetX` both arrive here as "X", so either may be listed first. The
    // reference holds only until the next property is added.
    const auto known = std::ranges::find(a_Type.properties, a_Name, &Member::name);
    if (known != a_Type.properties.end()) {
        return *known;
    }
    Member& property = a_Type.properties.emplace_back();
    property.name = a_Name;
    property.type = a_PropertyType;
    property.isStatic = a_IsStatic;
    return property;
}

Member& MemberNamed(Type& a_Type, const std::string& a_Name)
{
    for (std::vector<Member>* members : {&a_Type.fields, &a_Type.properties}) {
        const auto member = std::ranges::find(*members, a_Name, &Member::name);
        if (member != members->end()) {
            return *member;
        }
    }
    throw std::logic_error("[" + a_Type.name + "] annotates [" + a_Name + "], which it does not list as a member.");
}

void Inherit(Type& a_Type, const Type& a_Base, void* (*a_ToBase)(void*))
{
    a_Type.bases.push_back(&a_Base);
    // The base's lists already contain what it inherited itself, so one level of copying brings in
    // all ancestors.
    InheritMembers(a_Type.fields, a_Base.fields, a_ToBase);
    InheritMembers(a_Type.properties, a_Base.properties, a_ToBase);
}

} // namespace engine::detail
