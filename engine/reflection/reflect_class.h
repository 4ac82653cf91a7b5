#pragma once

#include <boost/describe/bases.hpp>
#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/reflection/value.h"

/// Makes the members of a class known to `TypeOf`. It stands inside the class, after the members; each list is in
/// parentheses and may be empty. Listed methods `X()` and `SetX(value)` form the property "X".
///
///     class Player {
///     public:
///         int m_Score = 0;
///         static void Annotate(engine::Annotations<Player>& a_Notes) { a_Notes.OnMember("m_Score", Saved{}); }
///         ENGINE_REFLECT_CLASS(Player, (), (m_Score), (), ())
///     };
#define ENGINE_REFLECT_CLASS(Class, Bases, Public, Protected, Private)                                                 \
    BOOST_DESCRIBE_CLASS(Class, Bases, Public, Protected, Private)                                                     \
    template <std::same_as<Class> TSelf> friend void ReflectMembers(TSelf**, ::engine::Type& a_Type)                   \
    {                                                                                                                  \
        ::engine::detail::DescribeClass<TSelf>(a_Type);                                                                \
    }

namespace engine {
namespace detail {

/// The property of that name, which is added when it is new.
Member& PropertyNamed(Type& a_Type, const std::string& a_Name, TypeGetter a_PropertyType, bool a_IsStatic);
/// Throws std::logic_error when the class lists no such member.
Member& MemberNamed(Type& a_Type, const std::string& a_Name);
void Inherit(Type& a_Type, const Type& a_Base, void* (*a_ToBase)(void*));

} // namespace detail

/// Given to the public static method `Annotate` of a reflected class, where it has one.
template <class T> class Annotations {
public:
    explicit Annotations(Type& a_Type) : m_Type(a_Type) {}

    void OnClass(std::any a_Attribute) { m_Type.attributes.Add(std::move(a_Attribute)); }
    void OnMember(const std::string& a_Name, std::any a_Attribute)
    {
        detail::MemberNamed(m_Type, a_Name).attributes.Add(std::move(a_Attribute));
    }

private:
    Type& m_Type;
};

namespace detail {

/// `a_Reach` finds the field in an object.
template <class TField, class TReach> void AddField(Type& a_Type, const char* a_Name, bool a_IsStatic, TReach a_Reach)
{
    Member& field = a_Type.fields.emplace_back();
    field.name = a_Name;
    field.type = &TypeOf<std::remove_const_t<TField>>;
    field.isStatic = a_IsStatic;
    field.get = [a_Reach](const void* a_Object) { return Value(a_Reach(const_cast<void*>(a_Object))); };
    if constexpr (!std::is_const_v<TField>) {
        field.set = [a_Reach](void* a_Object, const Value& a_Value) { a_Reach(a_Object) = a_Value.Unbox<TField>(); };
    }
}

template <class T, class TField>
requires std::is_object_v<TField>
void AddMember(Type& a_Type, const char* a_Name, TField T::*a_Field)
{
    AddField<TField>(a_Type, a_Name, false,
                     [a_Field](void* a_Object) -> TField& { return static_cast<T*>(a_Object)->*a_Field; });
}

template <class T, class TField>
requires std::is_object_v<TField>
void AddMember(Type& a_Type, const char* a_Name, TField* a_StaticField)
{
    AddField<TField>(a_Type, a_Name, true, [a_StaticField](void*) -> TField& { return *a_StaticField; });
}

template <class T, class TResult> void AddMember(Type& a_Type, const char* a_Name, TResult (T::*a_Getter)() const)
{
    PropertyNamed(a_Type, a_Name, &TypeOf<std::decay_t<TResult>>, false).get = [a_Getter](const void* a_Object) {
        return Value((Cast<T>(a_Object).*a_Getter)());
    };
}

template <class T, class TResult> void AddMember(Type& a_Type, const char* a_Name, TResult (*a_StaticGetter)())
{
    PropertyNamed(a_Type, a_Name, &TypeOf<std::decay_t<TResult>>, true).get = [a_StaticGetter](const void*) {
        return Value(a_StaticGetter());
    };
}

constexpr size_t SETTER_PREFIX_LENGTH = std::string_view("Set").size();

template <class T, class TArgument> void AddMember(Type& a_Type, const char* a_Name, void (T::*a_Setter)(TArgument))
{
    using Property = std::decay_t<TArgument>;
    PropertyNamed(a_Type, a_Name + SETTER_PREFIX_LENGTH, &TypeOf<Property>, false).set =
        [a_Setter](void* a_Object, const Value& a_Value) {
            (static_cast<T*>(a_Object)->*a_Setter)(a_Value.Unbox<Property>());
        };
}

template <class T, class TArgument> void AddMember(Type& a_Type, const char* a_Name, void (*a_StaticSetter)(TArgument))
{
    using Property = std::decay_t<TArgument>;
    PropertyNamed(a_Type, a_Name + SETTER_PREFIX_LENGTH, &TypeOf<Property>, true).set =
        [a_StaticSetter](void*, const Value& a_Value) { a_StaticSetter(a_Value.Unbox<Property>()); };
}

template <class T> void DescribeClass(Type& a_Type)
{
    using namespace boost::describe;
    using boost::mp11::mp_for_each;

    mp_for_each<describe_members<T, mod_any_access | mod_any_member>>(
        [&](auto a_Member) { AddMember<T>(a_Type, a_Member.name, a_Member.pointer); });
    if constexpr (Annotations<T> annotations(a_Type); requires { T::Annotate(annotations); }) {
        T::Annotate(annotations);
    }
    mp_for_each<describe_bases<T, mod_public>>([&](auto a_Base) {
        using Base = typename decltype(a_Base)::type;
        Inherit(a_Type, TypeOf<Base>(),
                [](void* a_Object) -> void* { return static_cast<Base*>(static_cast<T*>(a_Object)); });
    });
}

} // namespace detail
} // namespace engine
