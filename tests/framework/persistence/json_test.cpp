/*
 * Exercises the JSON text codec, the mapping between marked members and JSON, and the typed
 * lookups in decoded maps. Decoding reports trouble in two ways: mostly it answers an empty value
 * and leaves the outcome, place and surroundings in static state that the next decode replaces,
 * while malformed numbers and escapes raise a FormatError. Because null also decodes to an empty
 * value, the tests ask that state as well as the result. Animal and Bird supply the marked,
 * unmarked, renamed, read-only and inherited members that the mapping has to tell apart.
 */
#include "engine/core/errors.h"
#include "engine/reflection/reflect_class.h"
#include "framework/persistence/json/dict_helper.h"
#include "framework/persistence/json/json_attributes.h"
#include "framework/persistence/json/qnt_json.h"
#include "tests/support/damage.h"
#include "tests/support/engine_test.h"

#include <map>

using namespace engine;
using namespace test;
using namespace QNT;
using ::testing::ElementsAre;
using ::testing::StartsWith;

namespace {

// Written as its number: Hungry goes out as 1.
enum class Mood { Calm, Hungry };

// Marks a member but not the class, so it cannot be encoded by itself, though its mood goes out as
// part of a Bird.
struct Animal {
    Mood mood = Mood::Calm;

    static void Annotate(Annotations<Animal>& a_Notes) { a_Notes.OnMember("mood", QNTSerializableAttribute{}); }
    ENGINE_REFLECT_CLASS(Animal, (), (mood), (), ())
};

struct Bird : Animal {
    std::string note;
    std::map<std::string, int> catches;
    std::vector<Bird> chicks;
    // Reflected but not marked: the encoder leaves it out, yet a key of this name in the text
    // still fills it.
    float span = 0;

    // Age and SetAge together act as one member named Age that can be read and written. Legs has
    // no setter, so a text that holds it cannot be loaded into it.
    int Age() const { return m_Age; }
    void SetAge(int a_Age) { m_Age = a_Age; }
    int Legs() const { return 2; }

    static void Annotate(Annotations<Bird>& a_Notes)
    {
        a_Notes.OnClass(QNTSerializableClassAttribute{});
        // EditorOnly members and full names appear when the last argument of jsonEncode is false.
        // With true, those members are dropped and short names are used where there is one.
        a_Notes.OnMember("note", QNTSerializableAttribute{.EditorOnly = true});
        a_Notes.OnMember("catches", QNTSerializableAttribute{.ShortName = "c"});
        a_Notes.OnMember("chicks", QNTSerializableAttribute{});
        a_Notes.OnMember("Age", QNTSerializableAttribute{.ShortName = "a"});
        a_Notes.OnMember("Legs", QNTSerializableAttribute{.EditorOnly = true, .ShortName = "l"});
    }

private:
    int m_Age = 0;
    ENGINE_REFLECT_CLASS(Bird, (Animal), (note, catches, chicks, span, Age, SetAge, Legs), (), ())
};

struct JsonTest : EngineTest {
    JsonTest() { Start(); }

    static std::optional<std::string> Encode(const Value& a_Value)
    {
        return QNTJson::jsonEncode(a_Value, false, false);
    }
    static std::string Nested(int a_Depth) { return std::string(a_Depth, '[') + std::string(a_Depth, ']'); }

    // Already in the encoder's own form, with no spaces and with escapes for letters outside
    // ASCII, so that it must come back letter for letter.
    static constexpr std::string_view SAMPLE = R"({"a":[1.5,-2e+30,true,null,{"b":"\n\u00e9\ud83d\udc26/"}],"c":{}})";
};

TEST_F(JsonTest, ReadsLenientlyAndWritesPlainly)
{
    // Commas may be missing, doubled up at the front or left at the end. A repeated key keeps its
    // first place but takes the last value, an unknown escape such as \q vanishes with its letter,
    // and text after the first value is ignored.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {SAMPLE, SAMPLE},
        {"[1,2,]", "[1,2]"},
        {"[1 \n 2]", "[1,2]"},
        {R"({,"k":1 "j":2,"k":3})", R"({"k":3,"j":2})"},
        {" \tfalse and the rest", "false"},
        {"1.5e3", "1500"},
        {R"("a\qb\/é")", R"("ab/\u00e9")"},
        {"null", "null"},
    };
    for (const auto& [text, plain] : cases) {
        EXPECT_EQ(Encode(QNTJson::jsonDecode(text)), plain);
        EXPECT_TRUE(QNTJson::lastDecodeSuccessful()) << text;
    }
    // The two escapes are halves of one character and must be joined into a single UTF-8 sequence.
    EXPECT_EQ(QNTJson::jsonDecode(R"("\ud83d\udc26")").As<std::string>(), "\U0001F426");
}

TEST_F(JsonTest, MalformedTextFailsAtAnyDepthAndSaysWhere)
{
    // The index tells where reading stopped. The unclosed string runs to the end of its ten
    // letters, hence 10; where a colon is due, the 1 has already been consumed, hence 7.
    const std::pair<const char*, int> cases[] = {
        {"True", 0}, {"+1", 0}, {"", 0}, {R"([[1, "open)", 10}, {R"([{"k" 1}])", 7}, {"[{k:1}]", 2}, {"[[:]]", 2},
    };
    for (const auto& [text, index] : cases) {
        EXPECT_TRUE(QNTJson::jsonDecode(text).IsNone()) << text;
        EXPECT_EQ(QNTJson::getLastErrorIndex(), index) << text;
    }
    QNTJson::jsonDecode("[10000000,?bcdefghijklmnopqrstuvwxyz]");
    // The failure is at index 10, and the snippet runs from five letters before it to fifteen
    // after, 21 in all.
    EXPECT_EQ(QNTJson::getLastErrorSnippet(), "0000,?bcdefghijklmnop");
    for (const char* text : {"[1-2]", "-", R"("\uzzzz")"})
        EXPECT_THROW(QNTJson::jsonDecode(text), FormatError) << text;
}

TEST_F(JsonTest, SurvivesEveryTruncationAndManyMutations)
{
    const auto decodes = [](const Bytes& a_Text) {
        try {
            const Value value = QNTJson::jsonDecode(AsText(a_Text));
            // Whatever decodes must survive another round. A value that cannot be encoded makes
            // value() throw something other than FormatError, which fails the test.
            EXPECT_TRUE(value.IsNone() || QNTJson::jsonDecode(Encode(value).value()) == value) << AsText(a_Text);
        } catch (const FormatError&) {
        }
        // Called after failures near either end of the text as well, where the snippet's range has
        // to be cut to fit.
        QNTJson::getLastErrorSnippet();
        return QNTJson::lastDecodeSuccessful();
    };
    // The sample is one object, complete only with its last brace, so no shorter piece may count
    // as decoded. The line below makes sure that some mutants do get through, or the round trip
    // above would go untested.
    EXPECT_EQ(std::ranges::count_if(Truncations(AsBytes(SAMPLE)), decodes), 0);
    EXPECT_GT(std::ranges::count_if(Mutations(AsBytes(SAMPLE), 3000), decodes), 0);
}

TEST_F(JsonTest, RefusesWhatItCannotHold)
{
    const Value deepest = QNTJson::jsonDecode(Nested(512));
    EXPECT_EQ(Encode(deepest), Nested(512));
    EXPECT_FALSE(Encode(ValueList{deepest}));
    // One level past the limit, and a depth that would exhaust the stack if the limit were checked
    // only after descending.
    for (const int depth : {513, 100'000})
        EXPECT_TRUE(QNTJson::jsonDecode(Nested(depth)).IsNone());
    // One value that cannot be written, however deep, makes the whole encoding answer nothing
    // instead of leaving a gap.
    for (const Value& value : {Value(NAN), Value(-HUGE_VAL), Value(Animal{})})
        EXPECT_FALSE(Encode(ValueMap{{"k", ValueList{value}}}));
}

TEST_F(JsonTest, ThePrettyLayoutIndentsWithTabs)
{
    // An empty object still takes two lines, and a comma starts a new line between members but not
    // between list items.
    EXPECT_EQ(QNTJson::jsonEncode(QNTJson::jsonDecode(R"({"k":1,"l":[2,{}]})"), true, false),
              "{\n\t\"k\":1,\n\t\"l\":\n\t[\n\t\t2,\t\t{\n\t\t}\n\t]\n}");
}

TEST_F(JsonTest, MarkedMembersGoOutAndComeBackUnderEitherName)
{
    Bird bird;
    bird.mood = Mood::Hungry;
    bird.note = "draft";
    bird.catches = {{"eel", 4}};
    bird.chicks.emplace_back().SetAge(1);
    bird.span = 2.5f;
    const std::string shipped = QNTJson::jsonEncode(bird, false, true).value();
    // Bird's own fields come first, then the inherited mood, then the property, and the chick
    // follows the same rules inside its parent.
    EXPECT_EQ(shipped, R"({"c":{"eel":4},"chicks":[{"c":{},"chicks":[],"mood":0,"a":1}],"mood":1,"a":0})");

    for (const std::string& text : {shipped, Encode(bird).value()}) {
        Bird read;
        QNTJson::jsonDecodeClass(text, Value::Borrow(read));
        EXPECT_EQ(QNTJson::jsonEncode(read, false, true), shipped);
        // The shipped text carries no note, so the fresh bird keeps its empty one.
        EXPECT_EQ(read.note, text == shipped ? "" : "draft");
    }
}

TEST_F(JsonTest, FillingSkipsUnknownKeysAndRaisesForAValueThatDoesNotFit)
{
    Bird bird;
    QNTJson::jsonDecodeClass(R"({"l": 3, "span": "1.5"})", Value::Borrow(bird));
    EXPECT_EQ(bird.span, 1.5f);
    // Legs is found under its short name but has no setter, which gives the first error; the
    // search then ends without a match, which gives the second. Neither stops span from being
    // filled from a text.
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Property exists, but you cannot write to it for [l]"),
                                          StartsWith("Loading field name [l], but cant find")));
    EXPECT_THROW(QNTJson::jsonDecodeClass(R"({"note": true})", Value::Borrow(bird)), InvalidCastError);
    QNTJson::jsonDecodeClass("[]", Value::Borrow(bird));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Value type mismatch"), StartsWith("JSON Dict is null!")));
}

TEST_F(JsonTest, LookupsConvertBetweenNumbersAndOtherwiseAnswerTheDefault)
{
    // GetIntValue parses texts, cuts -3.9 to -3 and keeps the low 32 bits of a wide integer, so
    // 2^32 + 7 gives 7. A real far out of range, such as 1e300, gives the default.
    const ValueMap map{{"text", "42"},      {"real", -3.9}, {"whole", 5.0}, {"wide", (int64_t{1} << 32) + 7},
                       {"map", ValueMap{}}, {"none", {}},   {"vast", 1e300}};
    const std::pair<const char*, int> ints[] = {{"text", 42}, {"real", -3}, {"wide", 7},   {"map", -1},
                                                {"none", -1}, {"vast", -1}, {"absent", -1}};
    for (const auto& [key, expected] : ints)
        EXPECT_EQ(DictHelper::GetIntValue(&map, key, -1, false), expected) << key;
    EXPECT_EQ(DictHelper::GetValue(&map, "whole", 0, false), 5);
    // Unlike GetIntValue, GetValue takes a real only when it is whole: 5.0 passes as 5, -3.9 does
    // not.
    EXPECT_EQ(DictHelper::GetValue(&map, "real", 0, false), 0);
    EXPECT_EQ(DictHelper::GetFloatValue(&map, "text", 0, false), 42);
    // Stays silent on a null map even when asked to log; GetValueFromDict below is the one that
    // reports it.
    DictHelper::GetValue(nullptr, "k", 0, true);
    EXPECT_EQ(CountLogged("Dictionary"), 0);

    DictHelper::GetValueFromDict(nullptr, "k", 0, true);
    DictHelper::GetValue(&map, "none", 8, true);
    DictHelper::GetLongValue(&map, "map", 8, true);
    EXPECT_EQ(CountLogged("Dictionary is NULL - cant get key [k], returning default value."), 1);
    EXPECT_EQ(CountLogged("it is actually of type [NULL] with value []. Returning default value of [8]..."), 1);
    EXPECT_EQ(CountLogged("Dictionary does not have key [map], returning default long value of [8]..."), 1);
}

TEST_F(JsonTest, ArrayLookupsKeepThePlacesOfWhatDoesNotFit)
{
    const ValueMap map = QNTJson::jsonDecode(R"({"list": ["a", null, 2], "maps": [{}, 1], "n": 1})").As<ValueMap>();
    // Null keeps its place as an empty entry, so indices still match the JSON; the same holds for
    // the number among the maps below.
    EXPECT_THAT(DictHelper::GetStringArrayValue(&map, "list", {}, true), ElementsAre("a", std::nullopt, "2"));
    const DictHelper::DictArray maps = DictHelper::GetDictArrayValue(&map, "maps", {}, true);
    EXPECT_TRUE(maps.size() == 2 && maps[0] && !maps[1]);
    EXPECT_THAT(DictHelper::GetStringArrayValue(&map, "n", {"default"}, true), ElementsAre("default"));
    EXPECT_EQ(CountLogged("Cant get string array from it."), 1);
    // This conversion drops what does not fit, so the places are not kept: of three items only the
    // 2 remains.
    EXPECT_THAT(DictHelper::ConvertListOfObjectsToType<double>(map.at("list").TryAs<ValueList>()), ElementsAre(2));
    EXPECT_EQ(DictHelper::ToArray(map).back().first, "n");
}

} // namespace
