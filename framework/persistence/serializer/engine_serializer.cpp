/*
 * Appends values to a byte buffer and reads them back through Take, which checks the bounds and
 * moves the cursor. The bytes carry no type tags, so a reader has to make the matching calls in
 * the order of the writes. Text, byte arrays and bit arrays start with a 32-bit count, and for the
 * two arrays -1 marks a missing one.
 */
#include "framework/persistence/serializer/engine_serializer.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/reflection/type_registry.h"
#include "engine/storage/base64.h"

namespace QNT {

using namespace engine;

namespace {

/// The length that stands for a missing array.
constexpr int32_t NO_ARRAY = -1;

} // namespace

EngineSerializer::EngineSerializer(Bytes a_ByteArray, int a_StartingIndex)
    : m_ByteStream(std::move(a_ByteArray)), m_Index(a_StartingIndex)
{
}

// The starting index counts decoded bytes, not characters of the text.
EngineSerializer::EngineSerializer(std::string_view a_ByteArrayAsString, int a_StartingIndex)
    : EngineSerializer(FromBase64(a_ByteArrayAsString), a_StartingIndex)
{
}

std::string EngineSerializer::ByteArrayAsString() const { return ToBase64(m_ByteStream); }

void EngineSerializer::Serialize(Vector2 a_Vector)
{
    Serialize(a_Vector.x);
    Serialize(a_Vector.y);
}

void EngineSerializer::Serialize(Vector3 a_Vector)
{
    for (const float component : {a_Vector.x, a_Vector.y, a_Vector.z}) {
        Serialize(component);
    }
}

void EngineSerializer::Serialize(Quaternion a_Rotation)
{
    // DeserializeQuaternion reads the components in this same order, so the two must change
    // together.
    for (const float component : {a_Rotation.x, a_Rotation.y, a_Rotation.z, a_Rotation.w}) {
        Serialize(component);
    }
}

void EngineSerializer::Serialize(Color32 a_Color)
{
    for (const uint8_t channel : {a_Color.r, a_Color.g, a_Color.b, a_Color.a}) {
        Serialize(channel);
    }
}

void EngineSerializer::Serialize(DateTime a_Time) { Serialize(a_Time.ToBinary()); }

void EngineSerializer::Serialize(const Type& a_Type) { Serialize(a_Type.name); }

void EngineSerializer::Serialize(std::string_view a_Text)
{
    const std::u16string units = ToUtf16(a_Text);
    // Counts UTF-16 units, not the bytes of the UTF-8 input: "é" takes two bytes there, but is
    // written as the count 1 and the single byte 0xE9.
    Serialize(static_cast<int32_t>(units.size()));
    for (const char16_t unit : units) {
        Serialize(static_cast<uint8_t>(unit));
    }
}

void EngineSerializer::Serialize(const std::optional<Bytes>& a_Bytes)
{
    // An empty array writes 0 and a missing one -1, which lets the reader tell them apart.
    Serialize(a_Bytes ? static_cast<int32_t>(a_Bytes->size()) : NO_ARRAY);
    if (a_Bytes) {
        m_ByteStream.insert(m_ByteStream.end(), a_Bytes->begin(), a_Bytes->end());
    }
}

void EngineSerializer::Serialize(const std::optional<BitArray>& a_Bits)
{
    Serialize(a_Bits ? static_cast<int32_t>(a_Bits->size()) : NO_ARRAY);
    for (size_t i = 0; a_Bits && i < a_Bits->size(); ++i) {
        // Each group of eight bits starts a new zero byte and fills it from the lowest bit up. Ten
        // bits with the first and the last set become 0x01 and 0x02.
        if (i % 8 == 0) {
            m_ByteStream.push_back(0);
        }
        m_ByteStream.back() |= (*a_Bits)[i] << i % 8;
    }
}

void EngineSerializer::SerializeDateTimeOADate(DateTime a_Time) { Serialize(a_Time.ToOADate()); }

void EngineSerializer::SerializeIntAsSingleByte(int a_Value)
{
    const int clamped = std::clamp(a_Value, 0, 255);
    if (clamped != a_Value) {
        Log::Warning(fmt::format("Warning! Serializing an int as a byte, but it is outside of the range of a byte! it "
                                 "will be clamped between 0 and 255! Value was [{}].",
                                 a_Value));
    }
    Serialize(static_cast<uint8_t>(clamped));
}

// The elements of a braced list are evaluated from left to right.
Vector2 EngineSerializer::DeserializeVector2() { return {Read<float>(), Read<float>()}; }

Vector3 EngineSerializer::DeserializeVector3() { return {Read<float>(), Read<float>(), Read<float>()}; }

Quaternion EngineSerializer::DeserializeQuaternion()
{
    return {Read<float>(), Read<float>(), Read<float>(), Read<float>()};
}

Color32 EngineSerializer::DeserializeColor32()
{
    return {Read<uint8_t>(), Read<uint8_t>(), Read<uint8_t>(), Read<uint8_t>()};
}

DateTime EngineSerializer::DeserializeDateTime() { return DateTime::FromBinary(Read<int64_t>()); }

DateTime EngineSerializer::DeserializeDateTimeOADate() { return DateTime::FromOADate(Read<double>()); }

const Type* EngineSerializer::DeserializeType() { return TypeRegistry::Current().Find(DeserializeString()); }

std::string EngineSerializer::DeserializeString()
{
    // A negative count is read as empty text. Each byte widens to one UTF-16 unit, so 0xE9 comes
    // back as "é".
    const ByteSpan units = Take(std::max(Read<int32_t>(), 0));
    return ToUtf8(std::u16string(units.begin(), units.end()));
}

std::optional<Bytes> EngineSerializer::DeserializeByteArray()
{
    const auto length = Read<int32_t>();
    if (length == NO_ARRAY) {
        return std::nullopt;
    }
    // Negative lengths other than -1 are refused by Take.
    const ByteSpan bytes = Take(length);
    return Bytes(bytes.begin(), bytes.end());
}

std::optional<EngineSerializer::BitArray> EngineSerializer::DeserializeBitArray()
{
    // Held in 64 bits so that adding 7 below cannot overflow for a count near 2147483647.
    const int64_t count = Read<int32_t>();
    if (count == NO_ARRAY) {
        return std::nullopt;
    }
    // A negative count is passed on as it is, because rounding would hide it: (-5 + 7) / 8 is 0,
    // which Take would accept. Taking the bytes before the bits are allocated also means a count
    // that the buffer cannot back throws first.
    const ByteSpan bytes = Take(count < 0 ? count : (count + 7) / 8);
    BitArray bits(count);
    for (size_t i = 0; i < bits.size(); ++i) {
        bits[i] = (bytes[i / 8] >> i % 8 & 1) != 0;
    }
    return bits;
}

ByteSpan EngineSerializer::Take(int64_t a_Count)
{
    // Compares with what remains instead of adding to the cursor. With 10 bytes and the cursor at
    // 8, a request for 4 throws and the cursor stays at 8. SetIndex may put the cursor outside the
    // buffer, and then even a request for 0 bytes throws.
    if (m_Index < 0 || a_Count < 0 || a_Count > std::ssize(m_ByteStream) - m_Index) {
        throw std::out_of_range(
            fmt::format("Cannot read {} bytes at offset {} of {}.", a_Count, m_Index, m_ByteStream.size()));
    }
    // A view into the buffer, not a copy, so it must be used before the next write, which may
    // reallocate the storage.
    const ByteSpan taken = ByteSpan(m_ByteStream).subspan(m_Index, a_Count);
    m_Index += static_cast<int>(a_Count);
    return taken;
}

} // namespace QNT
