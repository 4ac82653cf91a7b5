#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The numbers and names of the MS-NRBF format, shared by its reader and its writer.
namespace engine::nrbf {

enum class RecordType : uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Array = 7,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    MessageEnd = 11,
    Library = 12,
    ShortNullRun = 13,
    LongNullRun = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

/// How a member or an array's element is declared.
enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

enum class ArrayShape : uint8_t { Single, Jagged, Rectangular, SingleOffset, JaggedOffset, RectangularOffset };

struct MemberType {
    BinaryType type = BinaryType::Object;
    /// For a primitive, or an array of them.
    PrimitiveType primitive{};
    /// For a system class.
    std::string className{};
};

constexpr int32_t MAJOR_VERSION = 1;
constexpr int32_t MINOR_VERSION = 0;

constexpr std::string_view MAP_CLASS = "System.Collections.Generic.Dictionary`2";
constexpr std::string_view PAIR_CLASS = "System.Collections.Generic.KeyValuePair`2";
constexpr std::string_view COMPARER_CLASS = "System.Collections.Generic.GenericEqualityComparer`1";
constexpr std::string_view LIST_CLASS = "System.Collections.Generic.List`1";
constexpr std::string_view GUID_CLASS = "System.Guid";
constexpr std::string_view STRING_CLASS = "System.String";
constexpr std::string_view OBJECT_CLASS = "System.Object";
constexpr std::string_view FLOAT_CLASS = "System.Single";

} // namespace engine::nrbf
