#pragma once

#include <any>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Value;
struct Type;

/// Types refer to each other through functions, so that a class can hold a list of itself.
using TypeGetter = const Type& (*)();

/// The annotations on a class or on one of its members. An annotation is any copyable struct.
class Attributes {
public:
    void Add(std::any a_Attribute) { m_Items.push_back(std::move(a_Attribute)); }

    /// The first annotation of a kind, or null.
    template <class TAttribute> const TAttribute* Find() const
    {
        for (const std::any& item : m_Items) {
            if (const auto* attribute = std::any_cast<TAttribute>(&item)) {
                return attribute;
            }
        }
        return nullptr;
    }

private:
    std::vector<std::any> m_Items;
};

/// A field, or a property: the methods `X()` and `SetX()`, of which one may be missing.
struct Member {
    std::string name;
    TypeGetter type = nullptr;
    bool isStatic = false;
    /// Empty for a member that cannot be read.
    std::function<Value(const void* a_Object)> get;
    /// Empty for a member that cannot be written. None writes the default; another type throws InvalidCastError.
    std::function<void(void* a_Object, const Value& a_Value)> set;
    Attributes attributes;
};

enum class TypeKind {
    Any, ///< `Value` itself: a member or element that can hold anything.
    Boolean,
    Character, ///< One UTF-16 code unit.
    Integer,
    Real,
    Plain, ///< `Decimal`, `DateTime`, `TimeSpan` and `Guid`.
    Enumeration,
    Text,
    List,
    Map,
    Class,
    Abstract,
};

/// What is known of a type at run time. There is one for each type, so they are compared by address; see `TypeOf`.
/// An operation that does not apply to the kind is null.
struct Type {
    std::string name;
    const std::type_info* id = nullptr;
    TypeKind kind = TypeKind::Class;

    /// A default-constructed value; null without a public default constructor.
    Value (*create)() = nullptr;
    std::string (*toText)(const void* a_Object) = nullptr;
    /// None when the text does not spell a value of the type. An enumeration is spelled as its number.
    Value (*parse)(const std::string& a_Text) = nullptr;
    bool (*equals)(const void* a_Left, const void* a_Right) = nullptr;

    /// A long double holds every 64-bit integer exactly.
    long double (*toNumber)(const void* a_Object) = nullptr;
    /// Rounds to the nearest integer, ties to even, where the type has no fractions. Throws std::overflow_error.
    Value (*fromNumber)(long double a_Number) = nullptr;

    /// The items of a list, the values of a map, or the integer under an enumeration.
    TypeGetter element = nullptr;
    TypeGetter key = nullptr;
    std::vector<Value> (*items)(const void* a_List) = nullptr;
    void (*append)(void* a_List, const Value& a_Item) = nullptr;
    std::vector<std::pair<Value, Value>> (*entries)(const void* a_Map) = nullptr;
    void (*insert)(void* a_Map, const Value& a_Key, const Value& a_Value) = nullptr;

    /// A class's own members in declaration order, then those that it inherits.
    std::vector<Member> fields;
    std::vector<Member> properties;
    std::vector<const Type*> bases;
    Attributes attributes;

    bool IsPrimitive() const { return kind >= TypeKind::Boolean && kind <= TypeKind::Real; }

    /// Whether the class or one of its bases carries an annotation.
    template <class TAttribute> bool HasOrInherits() const
    {
        for (const Type* base : bases) {
            if (base->HasOrInherits<TAttribute>()) {
                return true;
            }
        }
        return attributes.Find<TAttribute>() != nullptr;
    }
};

} // namespace engine
