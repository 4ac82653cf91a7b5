/*
 * Wraps the engine's little-endian helpers in typed calls: GetBytes and To are each other's
 * inverse, and the named readers are To with the type fixed. EngineSerializer builds its primitive
 * reads and writes on this pair.
 */
#pragma once

#include "engine/storage/bytes.h"

namespace QNT {

/// Turns primitive values into bytes and back, least significant byte first on every machine.
/// A read past the end throws std::out_of_range.
class QNTBitConverter {
public:
    // The array's length is sizeof(T), so a reader has to ask for the same type to consume the
    // same number of bytes.
    template <class T> static std::array<uint8_t, sizeof(T)> GetBytes(T a_Value)
    {
        return engine::ToLittleEndian(a_Value);
    }

    template <class T> static T To(engine::ByteSpan a_Bytes, int a_StartIndex)
    {
        // A negative index wraps to a huge offset in the cast, so it lies past the end of the span
        // instead of before its start.
        return engine::FromLittleEndian<T>(a_Bytes, static_cast<size_t>(a_StartIndex));
    }

    static bool ToBoolean(engine::ByteSpan a_Bytes, int a_StartIndex) { return To<bool>(a_Bytes, a_StartIndex); }
    static char16_t ToChar(engine::ByteSpan a_Bytes, int a_StartIndex) { return To<char16_t>(a_Bytes, a_StartIndex); }
    static int16_t ToInt16(engine::ByteSpan a_Bytes, int a_StartIndex) { return To<int16_t>(a_Bytes, a_StartIndex); }
    static uint16_t ToUInt16(engine::ByteSpan a_Bytes, int a_StartIndex) { return To<uint16_t>(a_Bytes, a_StartIndex); }
    static int32_t ToInt32(engine::ByteSpan a_Bytes, int a_StartIndex) { return To<int32_t>(a_Bytes, a_StartIndex); }
    static uint32_t ToUInt32(engine::ByteSpan a_Bytes, int a_StartIndex) { return To<uint32_t>(a_Bytes, a_StartIndex); }
    static int64_t ToInt64(engine::ByteSpan a_Bytes, int a_StartIndex) { return To<int64_t>(a_Bytes, a_StartIndex); }
    static uint64_t ToUInt64(engine::ByteSpan a_Bytes, int a_StartIndex) { return To<uint64_t>(a_Bytes, a_StartIndex); }
    static float ToSingle(engine::ByteSpan a_Bytes, int a_StartIndex) { return To<float>(a_Bytes, a_StartIndex); }
    static double ToDouble(engine::ByteSpan a_Bytes, int a_StartIndex) { return To<double>(a_Bytes, a_StartIndex); }

    template <class T> static T ReverseBytes(T a_Value)
    {
        auto bytes = GetBytes(a_Value);
        // For the 16-bit value 0x1234 the bytes 34 12 become 12 34, which read back as 0x3412. A
        // one-byte value comes back unchanged.
        std::ranges::reverse(bytes);
        return To<T>(bytes, 0);
    }
};

} // namespace QNT
