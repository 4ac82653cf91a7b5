/*
 * Pins the byte format of EngineSerializer and of the preferences blob built on it, since stored
 * data depends on both. A serializer appends when it writes and reads from a cursor of its own, so
 * values have to be read in the order they were written. The preferences are static and shared:
 * the blob tests fill them, take their bytes with WriteBlob, feed altered bytes to ReadBlob and
 * compare the state through a second WriteBlob.
 */
#include "engine/reflection/value.h"
#include "framework/persistence/preferences/in_memory_player_prefs.h"
#include "framework/persistence/serializer/engine_serializer.h"
#include "tests/support/damage.h"
#include "tests/support/engine_test.h"

#include <fmt/format.h>

using namespace engine;
using namespace test;
using namespace QNT;
using namespace std::chrono_literals;

namespace {

using Bits = EngineSerializer::BitArray;
using Memory = InMemoryPlayerPrefs;

struct SerializerTest : EngineTest {
    SerializerTest() { Start(); }

    static std::string Hex(const Bytes& a_Bytes) { return fmt::format("{:02X}", fmt::join(a_Bytes, " ")); }

    /// Also reads the value back, to the last byte.
    template <class T, class Read> static void ExpectEncoding(const T& a_Value, Read a_Read, std::string_view a_Hex)
    {
        EngineSerializer serializer;
        serializer.Serialize(a_Value);
        EXPECT_EQ(Hex(serializer.ByteArray()), a_Hex);
        // Goes through the text form of the bytes, so that conversion is checked along with the
        // value.
        EngineSerializer reader(serializer.ByteArrayAsString(), 0);
        EXPECT_TRUE((reader.*a_Read)() == a_Value) << a_Hex;
        // The cursor must stand exactly at the end: a reader that takes too few bytes would shift
        // whatever follows.
        EXPECT_EQ(reader.Index(), std::ssize(serializer.ByteArray()));
    }

    static Bytes WriteBlob()
    {
        EngineSerializer serializer;
        Memory::SerializePlayerPrefs(&serializer);
        return serializer.ByteArray();
    }

    static void ReadBlob(const Bytes& a_Blob)
    {
        EngineSerializer serializer(a_Blob, 0);
        Memory::DeserializePlayerPrefs(&serializer);
    }

    // One key in four stores, one for each type. The values are small, so that their bytes are
    // easy to find in the expected blob.
    static Bytes FillOneKeyOfEachType()
    {
        Memory::SetInt("k", 7);
        Memory::SetFloat("k", 1);
        Memory::SetString("k", "A");
        Memory::SetBytes("k", Bytes{9});
        return WriteBlob();
    }
};

TEST_F(SerializerTest, EveryEncodingHasItsExactBytes)
{
    using S = EngineSerializer;
    ExpectEncoding(true, &S::DeserializeBool, "01");
    ExpectEncoding(uint8_t{200}, &S::DeserializeByte, "C8");
    ExpectEncoding(int16_t{-2}, &S::DeserializeShort, "FE FF");
    ExpectEncoding(uint16_t{0x1234}, &S::DeserializeUshort, "34 12");
    ExpectEncoding(2, &S::DeserializeInt, "02 00 00 00");
    // The lowest byte comes first: -256 is FFFFFFFFFFFFFF00 in two's complement, so 00 leads.
    ExpectEncoding(int64_t{-256}, &S::DeserializeLong, "00 FF FF FF FF FF FF FF");
    ExpectEncoding(uint64_t{1} << 63, &S::DeserializeUlong, "00 00 00 00 00 00 00 80");
    ExpectEncoding(1.0f, &S::DeserializeFloat, "00 00 80 3F");
    ExpectEncoding(1.0, &S::DeserializeDouble, "00 00 00 00 00 00 F0 3F");
    ExpectEncoding(Vector2{1, 2}, &S::DeserializeVector2, "00 00 80 3F 00 00 00 40");
    ExpectEncoding(Vector3{1, 0, 2}, &S::DeserializeVector3, "00 00 80 3F 00 00 00 00 00 00 00 40");
    ExpectEncoding(Quaternion{0, 1, 0, 0}, &S::DeserializeQuaternion,
                   "00 00 00 00 00 00 80 3F 00 00 00 00 00 00 00 00");
    ExpectEncoding(Color32{1, 2, 3, 4}, &S::DeserializeColor32, "01 02 03 04");
    // The ticks fill the low bytes and the kind sits at the top of the last one, where 40 stands
    // for Utc.
    ExpectEncoding(DateTime{TimeSpan(5), DateTimeKind::Utc}, &S::DeserializeDateTime, "05 00 00 00 00 00 00 40");
    // The length counts letters, not UTF-8 bytes: é takes two bytes in the source text but is one
    // letter here, written as E9.
    ExpectEncoding(std::string("ABé"), &S::DeserializeString, "03 00 00 00 41 42 E9");
    // A length of -1 marks an absent array, and 0 an empty one; a reader has to keep the two
    // apart.
    ExpectEncoding(std::optional<Bytes>(), &S::DeserializeByteArray, "FF FF FF FF");
    ExpectEncoding(std::optional(Bytes()), &S::DeserializeByteArray, "00 00 00 00");
    ExpectEncoding(std::optional<Bits>(), &S::DeserializeBitArray, "FF FF FF FF");
    // The length counts bits, here ten, and the bits fill each byte from the lowest up: bit 0
    // gives 01 in the first byte, bit 9 gives 02 in the second.
    ExpectEncoding(std::optional(Bits{1, 0, 0, 0, 0, 0, 0, 0, 0, 1}), &S::DeserializeBitArray, "0A 00 00 00 01 02");
    EXPECT_EQ(QNTBitConverter::ReverseBytes(0x11223344), 0x44332211);
}

TEST_F(SerializerTest, TheLossyEncodingsLoseOnlyWhatTheyMust)
{
    // As an OLE date this is 2.75: two days after 30 December 1899, and 18 of 24 hours.
    const DateTime evening = DateTime::FromDate(1900y / 1 / 1, 18h);
    const DateTime local = DateTime::FromDate(2020y / 7 / 1, 9h, DateTimeKind::Local);
    EngineSerializer serializer;
    // One byte is kept for a letter, so U+263A comes back as 3A.
    serializer.Serialize("\u263A");
    serializer.SerializeIntAsSingleByte(300);
    serializer.SerializeIntAsSingleByte(-5);
    serializer.SerializeDateTimeOADate(evening);
    serializer.Serialize(2.75);
    serializer.Serialize(local);
    serializer.Serialize(TypeOf<float>());
    // A type is read from a string, so this stands in the data as a type name that leads nowhere
    // and has to give null.
    serializer.Serialize("No such type");
    EXPECT_EQ(CountLogged("it will be clamped between 0 and 255! Value was [300]."), 1);

    // Writing has not moved the read cursor, so the same serializer now reads from its first byte.
    EXPECT_EQ(serializer.DeserializeString(), "\x3A");
    EXPECT_EQ(serializer.DeserializeIntAsSingleByte(), 255);
    EXPECT_EQ(serializer.DeserializeIntAsSingleByte(), 0);
    // The date is read as a number and, next, the number as a date, which proves that both use the
    // same eight bytes.
    EXPECT_EQ(serializer.DeserializeDouble(), 2.75);
    EXPECT_EQ(serializer.DeserializeDateTimeOADate(), evening);
    EXPECT_EQ(serializer.DeserializeDateTime(), local);
    EXPECT_EQ(serializer.DeserializeType(), &TypeOf<float>());
    EXPECT_EQ(serializer.DeserializeType(), nullptr);
}

TEST_F(SerializerTest, ALengthThatTheDataCannotHoldIsARangeError)
{
    // As lengths these are 2,147,483,647 and -2, with a single byte behind them. -1 would not do,
    // because it means an absent array.
    const Bytes huge{0xFF, 0xFF, 0xFF, 0x7F, 1}, negative{0xFE, 0xFF, 0xFF, 0xFF, 1};
    EXPECT_THROW(EngineSerializer(huge, 0).DeserializeString(), std::out_of_range);
    // Strings differ from arrays here: a negative length reads as empty text.
    EXPECT_EQ(EngineSerializer(negative, 0).DeserializeString(), "");
    for (const Bytes& bytes : {huge, negative}) {
        EXPECT_THROW(EngineSerializer(bytes, 0).DeserializeByteArray(), std::out_of_range);
        EXPECT_THROW(EngineSerializer(bytes, 0).DeserializeBitArray(), std::out_of_range);
    }
    // Of the five bytes, only three are left from position 2, one too few for an int; -1 and 99
    // lie outside the data.
    for (const int cursor : {-1, 2, 99})
        EXPECT_THROW(EngineSerializer(huge, cursor).DeserializeInt(), std::out_of_range);
}

TEST_F(SerializerTest, TheBlobHasItsExactBytesAndReplacesWhatWasThere)
{
    // The version, 2, and four counts of zero: five ints, twenty bytes.
    EXPECT_EQ(Hex(WriteBlob()), "02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    Bytes blob = FillOneKeyOfEachType();
    // After the version come ints, floats, strings and byte arrays. A section is a count, then the
    // key's length, the key (6B is "k") and the value.
    EXPECT_EQ(Hex(blob), "02 00 00 00 "
                         "01 00 00 00 01 00 00 00 6B 07 00 00 00 "
                         "01 00 00 00 01 00 00 00 6B 00 00 80 3F "
                         "01 00 00 00 01 00 00 00 6B 01 00 00 00 41 "
                         "01 00 00 00 01 00 00 00 6B 01 00 00 00 09");
    // Version 1 has no byte arrays, so that section is ignored and the old array must go as well.
    // Version 3 is logged but still read. It comes last, as the log line would otherwise be
    // counted in the rounds after it.
    for (const int version : {1, 2, 3}) {
        blob[0] = uint8_t(version);
        Memory::SetInt("stale", 1);
        ReadBlob(blob);
        EXPECT_FALSE(Memory::HasKey("stale"));
        EXPECT_EQ(Memory::GetString("k"), "A");
        EXPECT_EQ(Memory::GetBytes("k").has_value(), version >= 2);
        EXPECT_EQ(CountLogged("Unsupported In Memory Player Prefs serialized version of"), version == 3);
    }
    // One call removes the key from the stores of every type.
    Memory::DeleteKey("k");
    EXPECT_FALSE(Memory::HasKey("k"));
}

TEST_F(SerializerTest, ADamagedBlobIsReadWholeOrNotAtAll)
{
    const Bytes sample = FillOneKeyOfEachType();
    // Makes the present state differ from the sample, so that a blob applied in part would show.
    Memory::SetInt("kept", 1);
    const Bytes before = WriteBlob();
    for (const Bytes& cut : Truncations(sample)) {
        if (!cut.empty()) {
            EXPECT_THROW(ReadBlob(cut), std::out_of_range);
        }
    }
    // One comparison after the loop is enough: a cut that had changed something could not be
    // undone by later ones, which throw too.
    EXPECT_EQ(WriteBlob(), before);

    for (const Bytes& mutant : Mutations(sample, 2000)) {
        try {
            ReadBlob(mutant);
            // The mutant was accepted, so the state is put back for the next round.
            ReadBlob(before);
        } catch (const std::out_of_range&) {
            // A refused mutant must have changed nothing. Other exceptions are not caught and fail
            // the test.
            ASSERT_EQ(WriteBlob(), before);
        }
    }
}

} // namespace
