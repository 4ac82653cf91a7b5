#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "tests/support/engine_test.h"

using namespace engine;
using namespace testing;

namespace {

struct PreferencesTest : test::EngineTest {
    std::filesystem::path File(const std::string& a_Suffix = "") const
    {
        return m_Options.dataFolder / ("preferences.json" + a_Suffix);
    }
};

TEST_F(PreferencesTest, QuittingKeepsEveryKindOfValueAndAKeyHoldsOnlyItsLast)
{
    m_Options.dataFolder /= "not/yet/made";
    Start();
    Preferences::SetString("changed", "text");
    Preferences::SetInt("changed", -2147483647);
    Preferences::SetFloat("tenth", 0.1f);
    Preferences::SetFloat("endless", -INFINITE);
    Preferences::SetString("words", "p\u00e9lican \"\n");
    Preferences::SetInt("gone", 1);
    Preferences::Save();
    Preferences::DeleteKey("gone");
    Start();
    EXPECT_EQ(Preferences::GetInt("changed"), -2147483647);
    EXPECT_EQ(Preferences::GetString("changed", "default"), "default");
    EXPECT_EQ(Preferences::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Preferences::GetFloat("endless"), -INFINITE);
    EXPECT_EQ(Preferences::GetString("words"), "p\u00e9lican \"\n");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_THAT(ReadFile(File()), HasSubstr("\"ints\": {\n    \"changed\": -2147483647\n  }"));
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAndReportedOnce)
{
    int number = 0;
    for (const char* damaged : {"", R"({"ints": {"a": 1)", "[]", R"({"ints": [1]})", R"({"ints": {"a": 1, "b": "x"}})",
                                R"({"ints": {"a": 4294967297}})", R"({"ints": {"a": 1}, "floats": {"b": "x"}})"}) {
        WriteFileAtomically(File(), damaged);
        Start();
        EXPECT_FALSE(Preferences::HasKey("a")) << damaged;
        Start();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("damaged"))) << damaged;
        ++number;
        EXPECT_EQ(ReadFile(File(".damaged" + (number > 1 ? std::to_string(number) : ""))), damaged);
    }
}

TEST_F(PreferencesTest, AFailedWriteIsOneErrorAndLeavesTheOldFileWhole)
{
    Start();
    Preferences::SetInt("level", 1);
    Preferences::Save();
    const std::string before = ReadFile(File());

    std::filesystem::create_symlink("/dev/full", File(".tmp"));
    Preferences::SetInt("level", 2);
    Preferences::Save();
    std::filesystem::create_directory(File(".tmp"));
    Preferences::Save();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be saved")));
    EXPECT_EQ(ReadFile(File()), before);

    std::filesystem::remove(File(".tmp"));
    Start();
    EXPECT_EQ(Preferences::GetInt("level"), 2);
}

} // namespace
