#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "framework/persistence/serializer/qnt_bit_converter.h"

namespace engine {
struct Type;
}

namespace QNT {

/// A growing little-endian byte buffer. Writes append to its end; reads consume from a cursor, in the same order.
/// A read past the end, or a length that the remaining bytes cannot hold, throws std::out_of_range.
class EngineSerializer {
public:
    using BitArray = std::vector<bool>;

    EngineSerializer() = default;
    EngineSerializer(engine::Bytes a_ByteArray, int a_StartingIndex);
    /// Over Base64 text.
    EngineSerializer(std::string_view a_ByteArrayAsString, int a_StartingIndex);

    const engine::Bytes& ByteArray() const { return m_ByteStream; }
    /// As Base64.
    std::string ByteArrayAsString() const;
    int Index() const { return m_Index; }
    void SetIndex(int a_Index) { m_Index = a_Index; }

    template <class T>
    requires std::is_arithmetic_v<T>
    void Serialize(T a_Value)
    {
        std::ranges::copy(QNTBitConverter::GetBytes(a_Value), std::back_inserter(m_ByteStream));
    }
    void Serialize(engine::Vector2 a_Vector);
    void Serialize(engine::Vector3 a_Vector);
    void Serialize(engine::Quaternion a_Rotation);
    void Serialize(engine::Color32 a_Color);
    void Serialize(engine::DateTime a_Time);
    void Serialize(const engine::Type& a_Type);
    /// One byte for each UTF-16 code unit: characters above U+00FF lose their high bits.
    void Serialize(std::string_view a_Text);
    void Serialize(const std::optional<engine::Bytes>& a_Bytes);
    void Serialize(const std::optional<BitArray>& a_Bits);
    void SerializeDateTimeOADate(engine::DateTime a_Time);
    /// Clamps, with a warning, to 0..255.
    void SerializeIntAsSingleByte(int a_Value);

    bool DeserializeBool() { return Read<bool>(); }
    uint8_t DeserializeByte() { return Read<uint8_t>(); }
    int16_t DeserializeShort() { return Read<int16_t>(); }
    uint16_t DeserializeUshort() { return Read<uint16_t>(); }
    int32_t DeserializeInt() { return Read<int32_t>(); }
    int DeserializeIntAsSingleByte() { return Read<uint8_t>(); }
    int64_t DeserializeLong() { return Read<int64_t>(); }
    uint64_t DeserializeUlong() { return Read<uint64_t>(); }
    float DeserializeFloat() { return Read<float>(); }
    double DeserializeDouble() { return Read<double>(); }
    engine::Vector2 DeserializeVector2();
    engine::Vector3 DeserializeVector3();
    engine::Quaternion DeserializeQuaternion();
    engine::Color32 DeserializeColor32();
    engine::DateTime DeserializeDateTime();
    engine::DateTime DeserializeDateTimeOADate();
    /// Null for a name that `engine::TypeRegistry` does not know.
    const engine::Type* DeserializeType();
    std::string DeserializeString();
    std::optional<engine::Bytes> DeserializeByteArray();
    std::optional<BitArray> DeserializeBitArray();

private:
    template <class T> T Read() { return QNTBitConverter::To<T>(Take(sizeof(T)), 0); }
    engine::ByteSpan Take(int64_t a_Count);

    engine::Bytes m_ByteStream;
    int m_Index = 0;
};

/// An object that writes and reads itself.
class IEngineSerializable {
public:
    virtual ~IEngineSerializable() = default;
    virtual void Serialize(EngineSerializer& a_Serializer) const = 0;
    virtual void Deserialize(EngineSerializer& a_Serializer) = 0;
};

} // namespace QNT
