/*
 * Tests the preference stores one upon another: a plain local store with timed saving, one that
 * puts a user's prefix before each key, one in memory, one that encrypts, and one that combines
 * plain and encrypted entries. All but the combined store first pass the same typed test through
 * their common interface. The later tests look beneath a store, at the plain entries or the file,
 * to see what was really written. The stores are mostly used through static calls and share their
 * entries, so what one writes another can see, and the order of steps within a test matters.
 */
#include "engine/core/errors.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "framework/core/application/qnt_build_tool_config.h"
#include "framework/persistence/preferences/combined_player_prefs.h"
#include "framework/persistence/preferences/engine_player_prefs.h"
#include "framework/persistence/preferences/in_memory_player_prefs.h"
#include "framework/persistence/preferences/local_player_prefs.h"
#include "framework/persistence/preferences/secure_player_prefs.h"
#include "tests/support/engine_test.h"

using namespace engine;
using namespace test;
using namespace QNT;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

/// printf level | openssl md5 -binary | base64
constexpr const char* STORED_KEY = "yemoSJIId+dmhbLk523jjQ==";

struct PlayerPrefsTest : EngineTest {
    PlayerPrefsTest()
    {
        Start();
        // Counts saves as they are announced, so the tests can tell one save from two without
        // looking at the file.
        LocalPlayerPrefs::OnLocalPlayerPrefsSaved().Subscribe([this] { ++m_Saves; });
    }

    int m_Saves = 0;
};

template <class BackEnd> struct BackEndTest : PlayerPrefsTest {
};
using BackEnds = ::testing::Types<EnginePlayerPrefs, UniqueUserPlayerPrefs, InMemoryPlayerPrefs, SecurePlayerPrefs>;
TYPED_TEST_SUITE(BackEndTest, BackEnds);

TYPED_TEST(BackEndTest, KeepsEachTypeAndAnswersDefaultsForAbsentKeys)
{
    // Set for each back end, though it matters to the one that prefixes its keys.
    UniqueUserPlayerPrefs::SetKeyPrefix("user.");
    TypeParam backEnd;
    IPlayerPrefs& prefs = backEnd;
    prefs._SetInt("i", -3);
    // 0.1f has no exact decimal or binary form, so the exact comparison below shows that no digits
    // are lost in storage.
    prefs._SetFloat("f", 0.1f);
    prefs._SetString("s", "pélican");
    // Holds a zero and a byte above 127, which a store that took bytes for plain text would cut
    // short or alter.
    prefs._SetBytes("b", Bytes{0, 1, 255});
    prefs._Save();
    EXPECT_EQ(prefs._GetInt("i", 9), -3);
    EXPECT_EQ(prefs._GetFloat("f"), 0.1f);
    EXPECT_EQ(prefs._GetString("s"), "pélican");
    EXPECT_EQ(prefs._GetBytes("b"), (Bytes{0, 1, 255}));

    prefs._DeleteKey("i");
    EXPECT_EQ(prefs._GetInt("i", 9), 9);
    EXPECT_TRUE(prefs._HasKey("f"));
    prefs._DeleteAll();
    EXPECT_EQ(prefs._GetFloat("f", 2), 2);
    EXPECT_EQ(prefs._GetString("s", "none"), "none");
    // Absent bytes are an empty optional, distinct from an entry that holds no bytes.
    EXPECT_FALSE(prefs._GetBytes("b"));
}

TEST_F(PlayerPrefsTest, BytesAreBase64TextAndUsersArePrefixes)
{
    LocalPlayerPrefs::SetBytes("b", Bytes{1, 2, 3});
    // Setting nothing leaves the earlier bytes in place instead of removing the entry.
    LocalPlayerPrefs::SetBytes("b", std::nullopt);
    EXPECT_EQ(Preferences::GetString("b"), "AQID");
    // Padding in the middle is no valid base64, and the plain store raises where the encrypted one
    // reports and reads on.
    LocalPlayerPrefs::SetString("b", "AQ=D");
    EXPECT_THROW(LocalPlayerPrefs::GetBytes("b"), FormatError);

    UniqueUserPlayerPrefs::SetKeyPrefix("ann.");
    // The prefix belongs to the class and not to an object: this temporary uses the one set above,
    // and the next no longer does. The entry itself is plain, under "ann.score".
    UniqueUserPlayerPrefs()._SetInt("score", 4);
    UniqueUserPlayerPrefs::ClearKeyPrefix();
    EXPECT_FALSE(UniqueUserPlayerPrefs()._HasKey("score"));

    LocalPlayerPrefs::DeserializePlayerPrefs(Bytes{1, 2});
    EXPECT_TRUE(LocalPlayerPrefs::SerializePlayerPrefsToBytes().empty());
    EXPECT_EQ(LocalPlayerPrefs::GetInt("ann.score"), 4);
}

TEST_F(PlayerPrefsTest, AutoSaveRunsOnceInRealTimeAfterTheFirstChange)
{
    // With game time stopped, only a timer on real time can bring about the save below.
    Time::SetScale(0);
    LocalPlayerPrefs::SetAutoSaveTime(2);
    LocalPlayerPrefs::SetInt("a", 1);
    // Longer than the interval, yet nothing is saved, because automatic saving is still off.
    RunSeconds(3);
    LocalPlayerPrefs::EnableAutoSave();
    RunSeconds(1);
    // A second change must not push the save back. It comes 1 + 0.9 + 0.2 = 2.1 seconds after
    // enabling, only 1.1 after this change.
    LocalPlayerPrefs::SetFloat("b", 2);
    RunSeconds(0.9f);
    EXPECT_EQ(m_Saves, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(m_Saves, 1);
    EXPECT_TRUE(exists(m_Options.dataFolder / "preferences.json"));
    // With no change since the save, no further one is due.
    RunSeconds(3);
    EXPECT_EQ(m_Saves, 1);
}

TEST_F(PlayerPrefsTest, AManualSaveCancelsThePendingOneAndNoIntervalSavesAtOnce)
{
    LocalPlayerPrefs::EnableAutoSave();
    LocalPlayerPrefs::SetInt("a", 1);
    LocalPlayerPrefs::Save();
    RunSeconds(6);
    EXPECT_EQ(m_Saves, 1);

    // With an interval of 0 each of the next two changes saves within its own call, which makes
    // three with the manual save. The last change, after disabling, adds none.
    LocalPlayerPrefs::SetAutoSaveTime(0);
    LocalPlayerPrefs::SetInt("a", 2);
    LocalPlayerPrefs::SetInt("a", 3);
    LocalPlayerPrefs::DisableAutoSave();
    LocalPlayerPrefs::SetInt("a", 4);
    EXPECT_EQ(m_Saves, 3);
}

TEST_F(PlayerPrefsTest, AnEncryptedEntryMatchesAnIndependentTool)
{
    SecurePlayerPrefs::SetInt("level", 3);
    // printf qnt3 | openssl enc -des-ede-ecb -base64 -K <the MD5 digest of the default key text>
    EXPECT_EQ(LocalPlayerPrefs::GetString(STORED_KEY), "2oev/37Rwr4=");
    // The name is stored only as its digest, so the plain key finds nothing.
    EXPECT_FALSE(LocalPlayerPrefs::HasKey("level"));

    SecurePlayerPrefs::SetFloat("level", 1.5f);
    EXPECT_EQ(SecurePlayerPrefs::GetString("level"), "1.5");
    // A decimal comma is read like a point. As a whole number the same text gives 0 and not the
    // default of 9, which is kept for keys that are absent.
    SecurePlayerPrefs::SetString("level", "2,25");
    EXPECT_EQ(SecurePlayerPrefs::GetFloat("level"), 2.25f);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("level", 9), 0);
}

TEST_F(PlayerPrefsTest, AForeignEntryReadsAsZeroAndItsContentsStayOutOfTheLog)
{
    // The first entry decrypts but lacks the "qnt" that SetInt puts before its value; the other
    // two do not decrypt at all. Hence three errors here but only two decryption messages below.
    for (const std::string& stored : {SecurePlayerPrefs::Encrypt("secret"), std::string("AQID"), std::string("?")}) {
        LocalPlayerPrefs::SetString(STORED_KEY, stored);
        EXPECT_EQ(SecurePlayerPrefs::GetInt("level", 9), 0);
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(HasSubstr("Stored value = [" + stored + "], decrypted value = [withheld]. " +
                                          m_Options.dataFolder.string() +
                                          "/preferences.json holds it, so it reads as empty.")));
    }
    EXPECT_EQ(CountLogged("Error decrypting string ["), 2);
    // The decrypted text must not reach the log, even though the stored form does.
    EXPECT_EQ(CountLogged("secret"), 0);

    SecurePlayerPrefs::SetInt("level", 3);
    // The key text comes from this configuration, so it has to be added before the restart. The
    // entry is still found, as its name is a digest without the key, but its value no longer
    // decrypts.
    m_Game.resources.Add<qntBuildToolConfig>("qntBuildToolConfig",
                                             [](auto& a_Config) { a_Config.m_SecurePlayerPrefsKey = "another"; });
    Start();
    EXPECT_EQ(SecurePlayerPrefs::GetInt("level", 9), 0);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(PlayerPrefsTest, AForeignEntryInTheFileNamesItAndACopyIsKeptOfWhatTheGameWritesOver)
{
    const std::filesystem::path file = m_Options.dataFolder / "preferences.json";
    const std::filesystem::path copy = m_Options.dataFolder / "preferences.json.damaged";
    LocalPlayerPrefs::SetString(STORED_KEY, "AQID");
    // Puts the foreign entry in the file itself. In the test above it was only in memory, and no
    // copy was reported.
    LocalPlayerPrefs::Save();
    // A later run that finds the same damage keeps no second copy.
    for (int run = 0; run < 2; ++run) {
        Start();
        EXPECT_EQ(SecurePlayerPrefs::GetInt("level", 9), 0);
        EXPECT_EQ(SecurePlayerPrefs::GetInt("level", 9), 0);
    }
    const auto report =
        HasSubstr(file.string() + " holds it, so it reads as empty, and a copy of the file is kept as ");
    // Two runs with two reads each give four reports, and each names the same copy: a second one
    // under another name would not end this way.
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(report, EndsWith(".damaged.")), AllOf(report, EndsWith(".damaged.")),
                                          AllOf(report, EndsWith(".damaged.")), AllOf(report, EndsWith(".damaged."))));

    // Writing over the entry and saving loses it from the file, so from here on the copy alone
    // still holds it.
    SecurePlayerPrefs::SetInt("level", 3);
    LocalPlayerPrefs::Save();
    EXPECT_THAT(ReadFile(copy), HasSubstr("AQID"));
    EXPECT_THAT(ReadFile(file), Not(HasSubstr("AQID")));
}

TEST_F(PlayerPrefsTest, TheCombinedStoreReadsPlainValuesAndWritesOnlyEncryptedOnes)
{
    // Written beneath the stores, as plain entries with no encrypted counterpart.
    Preferences::SetInt("i", 1);
    Preferences::SetFloat("f", 2);
    Preferences::SetString("s", "three");
    EXPECT_EQ(CombinedPlayerPrefs::GetInt("i"), 1);
    CombinedPlayerPrefs::SynchroniseInt("i");
    CombinedPlayerPrefs::SynchroniseFloat("f");
    CombinedPlayerPrefs::SynchroniseString("s");
    // Must not create an entry: a stored 0 would hide the default asked for below.
    CombinedPlayerPrefs::SynchroniseInt("absent");
    EXPECT_EQ(SecurePlayerPrefs::GetInt("i") + SecurePlayerPrefs::GetFloat("f"), 3);
    EXPECT_EQ(SecurePlayerPrefs::GetString("s"), "three");
    EXPECT_EQ(CombinedPlayerPrefs::GetInt("absent", 9), 9);

    CombinedPlayerPrefs::SetInt("i", 5);
    EXPECT_EQ(CombinedPlayerPrefs::GetInt("i"), 5);
    // The plain entry keeps its old value, so the 5 read above shows that the encrypted entry is
    // preferred.
    EXPECT_EQ(Preferences::GetInt("i"), 1);
    // Has to remove both entries, or the plain 1 would show through again.
    CombinedPlayerPrefs::DeleteKey("i");
    EXPECT_FALSE(CombinedPlayerPrefs::HasKey("i"));
}

} // namespace
