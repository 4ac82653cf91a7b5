/*
 * Checks helper functions for text, values, transforms and local files, mostly at their edge
 * cases. The text and value tests are plain tests without an engine. The transform and storage
 * tests start one, since they work with scene objects, logged errors or the data folder.
 */
#include "framework/core/extensions/local_storage.h"
#include "framework/core/extensions/text_extensions.h"
#include "framework/core/extensions/transform_extensions.h"
#include "framework/core/extensions/value_extensions.h"
#include "tests/support/engine_test.h"

using namespace engine;
using namespace test;
using namespace QNT;
using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

// Low has the value zero, so it is also what a failed parse leaves behind.
enum class Tide { Low, High };
ENGINE_REFLECT_ENUM(Tide, Low, High)

using ExtensionsTest = EngineTest;

TEST(TextExtensions, CaseCountAndHash)
{
    using namespace StringExtensions;
    // The rest of each word is lowered and accented letters take part, so ÉTANG becomes Étang.
    EXPECT_EQ(ToTitleCase("the ÉTANG bird"), "The Étang Bird");
    // A run of capitals stays together up to the one that begins the next word, and digits form a
    // word of their own.
    EXPECT_EQ(ToCamelCase("HTTPServerPort2"), "HTTP Server Port 2");
    EXPECT_EQ(ToCamelCase("petitÉtang"), "petit Étang");
    // Matches do not overlap: "aaaa" holds two, and "aaa" only one, with a letter left over.
    EXPECT_EQ(CountString("aaaa", "aa"), 2);
    EXPECT_EQ(CountString("aaa", "aa"), 1);
    EXPECT_THROW(CountString("a", ""), std::invalid_argument);
    // The exact numbers are fixed because a stable hash has to stay the same between runs.
    // Negative results are normal.
    EXPECT_EQ(GetStableHashCode(""), 757602046);
    EXPECT_EQ(GetStableHashCode("abc"), -320589142);
}

TEST(TextExtensions, DurationsShowTheirTwoLargestUnits)
{
    // A unit is joined only by the next smaller one, so the 5 minutes after 48 hours and the 9
    // seconds after 2 hours are dropped. Part seconds are cut off, not rounded: 999ms gives 0
    // seconds.
    const std::pair<TimeSpan, const char*> cases[] = {
        {25h, "1 day, 1 hours"}, {48h + 5min, "2 days"},        {-26h, "-1 day, -2 hours"}, {61min, "1 hour, 1 minute"},
        {2h + 9s, "2 hours"},    {90s, "1 minute, 30 seconds"}, {1s, "1 second"},           {999ms, "0 seconds"},
        {-3h - 5s, "0 seconds"},
    };
    for (const auto& [span, text] : cases)
        EXPECT_EQ(TimeSpanExtensions::ToNiceLongString(span), text);
}

TEST(ValueExtensions, ColoursDatesRangesNamesAndLoudness)
{
    // The top byte 0x7F is ignored and alpha becomes 255. On the way back the alpha of 9 is
    // dropped.
    EXPECT_EQ(ColorExtensions::FromHex(0x7F102030), (Color32{0x10, 0x20, 0x30, 255}));
    EXPECT_EQ(ColorExtensions::ToHex({0x10, 0x20, 0x30, 9}), 0x102030);
    EXPECT_EQ(DateTimeExtensions::StartOfDay(DateTime::FromDate(2020y / 2 / 29, 23h + 59min, DateTimeKind::Utc)),
              DateTime::FromDate(2020y / 2 / 29, {}, DateTimeKind::Utc));
    // The result is not clamped: 25 lies 1.5 ranges above 10, and 100 + 1.5 * 100 is 250.
    EXPECT_FLOAT_EQ(FloatExtensions::Remap(25, 10, 20, 100, 200), 250);
    EXPECT_FLOAT_EQ(AudioMeasure::GetDBValue(std::array{-0.75f, 0.25f}), 512);

    Tide tide{};
    EXPECT_TRUE(EnumExtensions::TryParse(tide, "High", tide));
    EXPECT_EQ(tide, Tide::High);
    // Other case, numbers and empty text are refused, and the refusal overwrites the High from
    // before with Low.
    for (const char* text : {"high", "1", ""})
        EXPECT_FALSE(EnumExtensions::TryParse(tide, text, tide));
    EXPECT_EQ(tide, Tide::Low);
}

TEST_F(ExtensionsTest, TransformOperationsReachTheWholeTreeDepthFirst)
{
    using namespace TransformExtensions;
    Start();
    SceneObject& root = SceneObject::Create("Root");
    // This leaf lies deeper than the one added next, but its branch comes first, so a depth-first
    // search meets it first. The search also considers the root itself.
    SceneObject& deep = root.AddChild("Branch").AddChild("Leaf");
    const Ref shallow = root.AddChild("Leaf");
    EXPECT_EQ(FindChildRecursively(root.GetTransform(), "Root"), &root.GetTransform());
    EXPECT_EQ(FindChildRecursively(root.GetTransform(), "Leaf"), &deep.GetTransform());
    EXPECT_EQ(FindChildRecursively(root.GetTransform(), "leaf"), nullptr);

    SetLayerRecursively(root.GetTransform(), 9);
    SetActiveRecursively(root.GetTransform(), false);
    EXPECT_EQ(deep.Layer(), 9);
    EXPECT_FALSE(deep.IsActiveSelf());

    // The predicate also accepts the null entry, hence a count of 2. The object is checked after a
    // frame, when its destruction has taken effect.
    std::vector<Ref<SceneObject>> doomed{shallow, nullptr};
    EXPECT_EQ(std::erase_if(doomed, Predicate::RemoveAndDestroy<SceneObject>), 2u);
    RunFrames();
    EXPECT_FALSE(shallow);
}

TEST_F(ExtensionsTest, LocalStorageMakesFoldersAndTakesMissingFilesAsEmpty)
{
    Start();
    const std::string folder = LocalStorage::GetFullPath("a/b"), file = folder + "/note";
    EXPECT_THAT(LocalStorage::ReadBytes(file), IsEmpty());
    EXPECT_THAT(LocalStorage::GetAllFilesAtPath(folder), IsEmpty());

    LocalStorage::SaveString(file, "a longer text");
    // The shorter content must replace the longer text completely.
    LocalStorage::SaveBytes(file, Bytes{0, 255});
    LocalStorage::SaveString(folder + "/deeper/other", "é");
    EXPECT_THAT(LocalStorage::ReadBytes(file), ElementsAre(0, 255));
    // The listing does not descend, so deeper/other is absent.
    EXPECT_THAT(LocalStorage::GetAllFilesAtPath(folder), ElementsAre(file));

    // A folder cannot be made beneath a regular file. The failure is logged instead of thrown, and
    // the message shows that the last part of the path is taken as a file name.
    LocalStorage::CreateFolder(file + "/under/a/file");
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Exception caught creating directory [" + file + "/under/a]")));

    LocalStorage::DeleteFileAtPath(file);
    EXPECT_FALSE(LocalStorage::HasFileAtPath(file));
    LocalStorage::DeleteFolder(folder);
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(ExtensionsTest, ARelativePathMakesItsFolderWhereTheProgramRuns)
{
    Start();
    const std::filesystem::path before = std::filesystem::current_path();
    // The working directory belongs to the whole process, so it is put back before the checks.
    // "bare" has no folder part, so nothing is made for it, while "relative/file" makes
    // "relative".
    current_path(m_Options.dataFolder);
    LocalStorage::CreateFolder("bare");
    LocalStorage::CreateFolder("relative/file");
    current_path(before);
    EXPECT_TRUE(is_directory(m_Options.dataFolder / "relative"));
    EXPECT_FALSE(exists(m_Options.dataFolder / "bare"));
}

} // namespace
