/*
 * Checks the save file's binary form from both sides: the bytes the writer gives, and what the
 * reader makes of streams laid out by hand. The helpers build a stream record by record, in the
 * .NET binary serialization layout, where objects carry ids and may be referred to before they
 * appear. SaveWithPairs gives the common beginning, and each test appends its own pairs, records
 * and end mark. A thread through the later tests is that reader and writer share their limits on
 * depth and weight, so that whatever one writes the other takes.
 */
#include "engine/core/errors.h"
#include "engine/storage/object_graph.h"
#include "framework/persistence/save_store/qnt_save_file.h"
#include "tests/support/damage.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace test;
using QNT::SaveSystem::qntSaveFile;

namespace {

/// Lays a stream out by hand: a char is one byte, an int or a float four, and a text has its length in front.
template <class... T> Bytes Stream(const T&... a_Items)
{
    Bytes bytes;
    const auto put = [&]<class Item>(const Item& a_Item) {
        // The argument's C++ type decides its width: '\0' writes one byte where a plain 0 writes
        // four. Swapping one for the other shifts all that follows.
        if constexpr (std::is_arithmetic_v<Item>) {
            std::ranges::copy(ToLittleEndian(a_Item), std::back_inserter(bytes));
        } else if constexpr (std::is_same_v<Item, Bytes>) {
            // Finished streams go in as they are, without a length, so that one call can nest in
            // another.
            std::ranges::copy(a_Item, std::back_inserter(bytes));
        } else {
            const std::string_view text = a_Item;
            if (text.size() > 127)
                bytes.push_back(uint8_t(text.size() | 0x80));
            // The length goes out seven bits at a time, low bits first, with the top bit set while
            // more follows. A text of 300 letters gets 0xAC, then 300 >> 7 = 2. Two bytes reach
            // 16,383 letters and no further.
            bytes.push_back(uint8_t(text.size() > 127 ? text.size() >> 7 : text.size()));
            std::ranges::copy(text, std::back_inserter(bytes));
        }
    };
    (put(a_Items), ...);
    return bytes;
}

// These are chars so that Stream writes each as a single byte.
constexpr char HEADER = 0, SAME_CLASS = 1, SYSTEM_CLASS = 4, CLASS = 5, STRING = 6, ARRAY = 7, PRIMITIVE = 8,
               REFERENCE = 9, END = 11, LIBRARY = 12, NULLS = 13, MANY_NULLS = 14, OBJECTS = 16;
// How a class record describes its members; unlike the marks above, these start no record.
constexpr char IS_PRIMITIVE = 0, IS_STRING = 1, IS_OBJECT = 2, IS_SYSTEM = 3, IS_OBJECTS = 5;
constexpr char INT32 = 8;

std::string Argument(const std::string& a_Class)
{
    return "[System." + a_Class + ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]";
}

const std::string GENERIC = "System.Collections.Generic.";
const std::string MAP = GENERIC + "Dictionary`2[" + Argument("String") + "," + Argument("Object") + "]";
const std::string PAIR = GENERIC + "KeyValuePair`2[" + Argument("String") + "," + Argument("Object") + "]";
const std::string COMPARER = GENERIC + "GenericEqualityComparer`1[" + Argument("String") + "]";

/// A save named "slot" up to its pairs: the map has the id 4, the comparer 5 and the array of pairs 6.
Bytes SaveWithPairs(int a_Count)
{
    // Stops inside the first pair, after its member names, so the caller goes on with that pair's
    // key and value. Later pairs begin with SAME_CLASS, an id of their own and -7, which borrows
    // the names given here. The caller must supply as many pairs as a_Count says, and then END.
    return Stream(HEADER, 1, -1, 1, 0,                                                                          //
                  LIBRARY, 2, "QNT.Framework, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null",           //
                  CLASS, 1, "QNT.SaveSystem.qntSaveFile", 2, "m_name", "m_saveData", IS_STRING, IS_SYSTEM, MAP, //
                  2, STRING, 3, "slot", REFERENCE, 4,                                                           //
                  SYSTEM_CLASS, 4, MAP, 4, "Version", "Comparer", "HashSize", "KeyValuePairs",                  //
                  IS_PRIMITIVE, IS_SYSTEM, IS_PRIMITIVE, IS_SYSTEM, INT32, COMPARER, INT32, PAIR + "[]",        //
                  a_Count, REFERENCE, 5, a_Count, REFERENCE, 6,                                                 //
                  SYSTEM_CLASS, 5, COMPARER, 0,                                                                 //
                  ARRAY, 6, '\0', 1, a_Count, IS_SYSTEM, PAIR,                                                  //
                  SYSTEM_CLASS, -7, PAIR, 2, "key", "value", IS_STRING, IS_OBJECT);
}

/// A list with the id 20 that holds the first items of the array 21.
Bytes List(int a_Size)
{
    // The array is only referred to; the caller writes it, before or after this record. a_Size may
    // differ from the array's length, which the tests use both ways.
    return Stream(SYSTEM_CLASS, 20, GENERIC + "List`1[" + Argument("Object") + "]", 3, "_items", "_size", "_version",
                  IS_OBJECTS, IS_PRIMITIVE, IS_PRIMITIVE, INT32, INT32, REFERENCE, 21, a_Size, 0);
}

Bytes ForeignSave()
{
    // The array 21 declares 304 items: two nulls, the 7, the text 30 and 300 more nulls. It comes
    // before its list, which takes the first four. The third pair has its key in the text 30 at
    // the very end and its value in the text 3, the save's own name. The map 14 lists three
    // members, without KeyValuePairs.
    return Stream(SaveWithPairs(4), STRING, 8, "list", REFERENCE, 20,       //
                  SAME_CLASS, -9, -7, STRING, 10, "again", REFERENCE, 20,   //
                  SAME_CLASS, -11, -7, REFERENCE, 30, REFERENCE, 3,         //
                  SAME_CLASS, -12, -7, STRING, 13, "unused", REFERENCE, 14, //
                  OBJECTS, 21, 304, NULLS, '\2', PRIMITIVE, INT32, 7, REFERENCE, 30, MANY_NULLS, 300, List(4),
                  SYSTEM_CLASS, 14, MAP, 3, "Version", "Comparer", "HashSize", IS_PRIMITIVE, IS_SYSTEM, IS_PRIMITIVE,
                  INT32, COMPARER, INT32, 0, REFERENCE, 5, 0, STRING, 30, "later", END);
}

/// A save that the writer takes, made heavy for the reader: its one text grows once it is written, and counts at
/// each of the 65,536 places that share it.
Bytes HeavierThanItLooks()
{
    // Sixteen doublings make 65,536 places. At 100 letters each they come to 6,553,600, far over
    // the limit of 1,048,576, while the stream itself grows by 98 bytes.
    Value shared = ValueMap{{"k", "zq"}};
    for (int level = 0; level < 16; ++level)
        shared = ValueMap{{"a", shared}, {"b", shared}};
    qntSaveFile save("slot");
    save.Set("k", shared);
    Bytes bytes = save.ToBinary();
    const Bytes small = Stream("zq");
    // Kept as an offset because erasing and inserting invalidate iterators. The pattern includes
    // the length byte, so length and letters are replaced together; references go by id and not by
    // position, so nothing else has to move.
    const auto at = std::ranges::search(bytes, small).begin() - bytes.begin();
    const Bytes large = Stream(std::string(100, 'z'));
    bytes.erase(bytes.begin() + at, bytes.begin() + at + small.size());
    bytes.insert(bytes.begin() + at, large.begin(), large.end());
    return bytes;
}

TEST(BinarySave, ASmallSaveHasItsExactBytes)
{
    qntSaveFile save("slot");
    save.Set("fish", 3);
    save.Set("name", "Ombry");
    // Ids continue from the 7 of the first pair: the text "fish" is 8, the second pair 9, its key
    // 10 and its value 11. The number stands in place and uses up no id.
    EXPECT_EQ(save.ToBinary(), Stream(SaveWithPairs(2), STRING, 8, "fish", PRIMITIVE, INT32, 3, //
                                      SAME_CLASS, -9, -7, STRING, 10, "name", STRING, 11, "Ombry", END));
}

TEST(BinarySave, ReadsSharedAndForwardReferencesRunsOfNullsAndAMapThatNeverHeldAnEntry)
{
    // Reading stops at the end mark, so what follows it is ignored.
    const qntSaveFile save = qntSaveFile::FromBinary(Stream(ForeignSave(), "bytes after the end"));
    const Value list = ValueList{nullptr, nullptr, 7, "later"};
    EXPECT_TRUE(save.Get("list") == list && save.Get("again") == list);
    EXPECT_EQ(save.Get("later").ToString(), "slot");
    EXPECT_TRUE(save.Get("unused").As<ValueMap>().empty());
}

TEST(BinarySave, RefusesHostileStreams)
{
    // The one pair's value points to the object 20, which each case below defines badly or not at
    // all.
    const Bytes start = Stream(SaveWithPairs(1), STRING, 8, "k", REFERENCE, 20);
    const std::pair<Bytes, const char*> cases[] = {
        {Stream(start, END), "leads to no record"},
        {Stream(start, SYSTEM_CLASS, 20, "System.Diagnostics.Process", 0, END), "cannot be read"},
        {Stream(start, List(1), OBJECTS, 21, INT32_MAX, MANY_NULLS, INT32_MAX, END), "larger than the stream"},
        {Stream(start, List(2), OBJECTS, 21, 1, NULLS, '\1', END), "longer than its array"},
        {Stream(start, List(1), OBJECTS, 21, 1, REFERENCE, 20, END), "no array of its own"},
        {WriteObjectGraph({"Other", "Library", {}}), "not a save"},
    };
    // Matching the message as well as the type keeps a case from passing because the stream was
    // refused for some other reason.
    for (const auto& test : cases)
        EXPECT_THAT([&] { qntSaveFile::FromBinary(test.first); },
                    ::testing::ThrowsMessage<FormatError>(::testing::HasSubstr(test.second)));

    Bytes bottomless = start;
    // Each array has one item, which is the next array, 19,900 levels down. The reader has to give
    // up with an error before the nesting exhausts its stack.
    for (int id = 100; id < 20'000; ++id)
        std::ranges::copy(Stream(OBJECTS, id, 1), std::back_inserter(bottomless));
    EXPECT_THROW(qntSaveFile::FromBinary(bottomless), FormatError);

    // Each map refers twice to the next: the stream grows by a level, and the value it stands for doubles. The
    // writer refuses what the reader would.
    Value shared = ValueMap{{"k", "x"}};
    qntSaveFile save("slot");
    for (int level = 1; level <= 40; ++level) {
        shared = ValueMap{{"a", shared}, {"b", shared}};
        save.Set("k", shared);
        // Twelve levels stand for 4,096 texts and still pass; forty would stand for about a
        // million million, which the writer must refuse without visiting them all.
        if (level == 12) {
            EXPECT_TRUE(qntSaveFile::FromBinary(save.ToBinary()).Get("k") == shared);
        }
    }
    EXPECT_THROW(save.ToBinary(), TooLargeError);
    EXPECT_THAT([] { qntSaveFile::FromBinary(HeavierThanItLooks()); },
                ::testing::ThrowsMessage<FormatError>(::testing::HasSubstr("come to more than 1048576")));
}

TEST(BinarySave, TheWriterRefusesWhatTheReaderWouldAndTakesTheRest)
{
    // Each entry weighs its key's letters and one for its value; the save itself and its map weigh three.
    const auto entries = [](std::size_t a_Count, std::size_t a_KeyLength) {
        qntSaveFile save("slot");
        for (std::size_t index = 0; index < a_Count; ++index) {
            std::string key = std::to_string(index);
            // Pads in front, so that index 12 becomes "kkkkk12" and all keys are distinct and
            // equally long. The index must not have more digits than a_KeyLength, or the unsigned
            // subtraction wraps.
            save.Set(key.insert(0, a_KeyLength - key.size(), 'k'), 1);
        }
        return save;
    };
    // Taking the 1048576 of the test above as the limit, (1048576 - 3) / 8 gives 131,071 entries,
    // which weigh 1,048,571 with the save and its map. One more entry makes 1,048,579.
    constexpr std::size_t KEY = 7, FITTING = (MAX_GRAPH_WEIGHT - 3) / (KEY + 1);
    EXPECT_EQ(qntSaveFile::FromBinary(entries(FITTING, KEY).ToBinary()).GetAllKeys().size(), FITTING);
    EXPECT_THAT([&] { entries(FITTING + 1, KEY).ToBinary(); },
                ::testing::ThrowsMessage<TooLargeError>(::testing::HasSubstr("that the reader takes")));

    // The reader reads each byte that is no UTF-8 as a replacement character of three bytes.
    qntSaveFile text("slot");
    text.Set("k", std::string(MAX_GRAPH_WEIGHT / 2, 'a'));
    EXPECT_NO_THROW(qntSaveFile::FromBinary(text.ToBinary()));
    // The same number of bytes as before, but each counts three times once replaced: one and a
    // half times the limit.
    text.Set("k", std::string(MAX_GRAPH_WEIGHT / 2, '\xFF'));
    EXPECT_THROW(text.ToBinary(), TooLargeError);
}

TEST(BinarySave, BytesThatAreNoUtf8ReadAsReplacementCharacters)
{
    qntSaveFile save("slot");
    // The lone \xE9 gives one replacement. The three bytes after the space encode a surrogate,
    // which UTF-8 does not allow, and give one replacement each.
    save.Set("k", std::string("caf\xE9 \xED\xA0\x80!"));
    EXPECT_EQ(qntSaveFile::FromBinary(save.ToBinary()).Get("k").As<std::string>(), "caf\uFFFD \uFFFD\uFFFD\uFFFD!");
}

TEST(BinarySave, WhateverDepthIsWrittenCanBeRead)
{
    Value nested = ValueMap{};
    // The empty map is depth 1 and the loop ends at MAX_VALUE_DEPTH - 1, which leaves one level
    // for the save's own map. The list added below is then one level too many.
    for (int depth = 2; depth < MAX_VALUE_DEPTH; ++depth)
        nested = ValueMap{{"k", nested}};
    qntSaveFile save("deep");
    save.Set("k", nested);
    EXPECT_TRUE(qntSaveFile::FromBinary(save.ToBinary()).Get("k") == nested);
    save.Set("k", ValueList{nested});
    EXPECT_THROW(save.ToBinary(), FormatError);
}

TEST(BinarySave, SurvivesEveryTruncationAndManyMutations)
{
    qntSaveFile own("slot");
    // A mix of value types beyond the plain numbers and texts above, so that the damage also
    // reaches their records.
    own.Set("k", ValueList{u'é', Decimal{"1.5"}, DateTime{}, Guid{}, FloatMap{{"x", 1}}, true});
    for (const Bytes& sample : {own.ToBinary(), ForeignSave()}) {
        for (const Bytes& cut : Truncations(sample))
            EXPECT_THROW(qntSaveFile::FromBinary(cut), FormatError);
        // A mutant may still be a valid save, so either outcome is accepted, but no exception
        // other than FormatError.
        for (const Bytes& mutant : Mutations(sample, 3000)) {
            // Declared outside the try so that the save can be written after it. Were ToBinary
            // called inside, its FormatError would pass for a refusal by the reader.
            std::optional<qntSaveFile> read;
            try {
                read.emplace(qntSaveFile::FromBinary(mutant));
            } catch (const FormatError&) {
                continue;
            }
            // What was loaded is written again at quit.
            EXPECT_NO_THROW(read->ToBinary());
        }
    }
}

} // namespace
