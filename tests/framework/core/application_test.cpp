/*
 * Drives scene loading, build paths, logging and device questions against a small game that the
 * fixture assembles. The scenes and the build information are put into m_Game before Start, so
 * they are in place when the engine comes up. A load through the blank scene notes its arrival in
 * m_Arrivals, and Arrives runs frames until that scene is left, so a test can compare both the
 * order of the callbacks and the level in which they ran.
 */
#include "engine/render/device_info.h"
#include "framework/core/application/blank_scene_script.h"
#include "framework/core/application/pre_main_menu_script.h"
#include "framework/core/application/qnt_application.h"
#include "framework/core/application/qnt_build_helper.h"
#include "framework/core/application/qnt_build_info.h"
#include "framework/core/application/version_number_display.h"
#include "tests/support/engine_test.h"

using namespace engine;
using namespace test;
using namespace QNT;
using ::testing::ElementsAre;

namespace {

struct ApplicationTest : EngineTest {
    ApplicationTest()
    {
        // The same hop script sits in Beach and in scPreMainMenu, so a test can show that its
        // scene decides whether it moves on.
        const auto addHop = [](SceneBuilder& a_Scene) { a_Scene.Add<PreMainMenuScript>("Hop"); };
        m_Game.scenes = {{"Beach", addHop},
                         {"Dunes", [](SceneBuilder&) {}},
                         {"scBlankScene", [](SceneBuilder& a_Scene) { a_Scene.Add<BlankSceneScript>("Transit"); }},
                         {"scPreMainMenu", addHop},
                         {"scMainMenu", [](SceneBuilder&) {}}};
        m_Game.resources.Add<qntBuildInfo>("qntBuildInfo", [](qntBuildInfo& a_Info) {
            // The spaces and the tab are there to be stripped: the path test expects SeaStory.
            a_Info.m_ProductName = "Sea \t Story";
            a_Info.m_BundleVersion = "1.2";
            a_Info.m_FullBuildVersion = "1.2.3";
            a_Info.m_BuildTargetGroupString = "Phone";
            a_Info.m_AndroidBundleVersionCode = "7";
            a_Info.m_BuildSubFolder = "x";
            a_Info.m_OtherDefines = {"", "DEMO"};
            a_Info.m_ScenesInBuild = {"Dunes"};
        });
        Start();
    }

    void LoadThroughBlank(const char* a_Level, const char* a_Caller)
    {
        // The level name is read when the callback runs, not when the load is requested. The
        // caller's text is held as a bare pointer, so it must outlive the load, as string literals
        // do.
        QNTApplication::LoadLevelThroughBlank(a_Level, [this, a_Caller] {
            m_Arrivals.push_back(fmt::format("{} in {}", a_Caller, QNTApplication::loadedLevelName()));
        });
    }

    bool Arrives()
    {
        return RunUntil([] { return !QNTApplication::isInBlankScene(); });
    }

    std::vector<std::string> m_Arrivals;
};

TEST_F(ApplicationTest, TheHopLeavesOnlyTheConfiguredScene)
{
    // Beach comes first in the list and so is the starting scene. Three frames give the script
    // time to leave, yet it only records its visit.
    RunFrames(3);
    EXPECT_EQ(PreMainMenuScript::LastVisit().m_LoadedFromScene, "Beach");
    EXPECT_EQ(QNTApplication::loadedLevelName(), "Beach");
    QNTApplication::LoadLevel("scPreMainMenu");
    RunFrames(3);
    EXPECT_EQ(QNTApplication::loadedLevelName(), "scMainMenu");
}

TEST_F(ApplicationTest, TheLevelNameOutlastsAMomentWithoutOne)
{
    // The active scene now has an empty name, and no frame runs after the request, so the name
    // cannot come from a finished load.
    SceneManager::SetActiveScene(SceneManager::CreateScene(""));
    QNTApplication::LoadLevel("Dunes");
    EXPECT_EQ(QNTApplication::loadedLevelName(), "Dunes");
}

TEST_F(ApplicationTest, LoadsThroughTheBlankSceneReleaseAssetsAndCallEachCallbackOnce)
{
    // Only a weak pointer is kept here, so the value lives just as long as the resource cache
    // holds it.
    const std::weak_ptr unused = Resources::Shared("unused", [] { return std::make_shared<int>(); });
    // The second request comes before any frame and replaces the destination, but both callbacks
    // are kept, so "first" also arrives in Dunes. The third load shows that they are not called
    // again.
    LoadThroughBlank("scMainMenu", "first");
    LoadThroughBlank("Dunes", "second");
    ASSERT_TRUE(Arrives());
    EXPECT_TRUE(unused.expired());
    LoadThroughBlank("Beach", "third");
    ASSERT_TRUE(Arrives());
    EXPECT_THAT(m_Arrivals, ElementsAre("first in Dunes", "second in Dunes", "third in Beach"));
}

TEST_F(ApplicationTest, TheBlankSceneWaitsForItsActivationAndThenForThePreparationEvenAFailedOne)
{
    BlankSceneScript::Completion finish;
    BlankSceneScript::SetPrepareForSceneLoadHandler([&](const std::string& a_Level, auto a_OnComplete) {
        EXPECT_EQ(a_Level, "Dunes");
        finish = a_OnComplete;
    });
    // While activation is blocked, even twenty frames leave the game in Beach.
    QNTApplication::SetBlockBlankSceneLoadActivation(true);
    LoadThroughBlank("Dunes", "caller");
    RunFrames(20);
    EXPECT_EQ(QNTApplication::loadedLevelName(), "Beach");

    // The blank scene may now open, but the game stays in it because the handler has stored its
    // completion without calling it.
    QNTApplication::SetBlockBlankSceneLoadActivation(false);
    RunFrames(20);
    EXPECT_EQ(QNTApplication::loadedLevelName(), "scBlankScene");

    // A preparation that reports failure still lets the load go on.
    finish(false);
    ASSERT_TRUE(Arrives());
    EXPECT_THAT(m_Arrivals, ElementsAre("caller in Dunes"));
}

TEST_F(ApplicationTest, BuildPathsAreExpandedFromTheBuildInformation)
{
    const auto expand = [] {
        // Doubled slashes and backslashes shrink to one, $v puts a "v" before the number, and $r
        // leaves nothing behind here.
        return qntBuildHelper::ReplaceStringWithVersionAndPlatform(R"($n/$p/$v/$fv//$s\\$abvc$r)");
    };
    EXPECT_EQ(expand(), R"(SeaStory/Phone/v1.2/1.2.3/x\7)");
    // With the flags set, platform, versions and bundle code become fixed words, while the product
    // name and the sub folder stay real.
    qntBuildHelper::GetFlags() = {true, true, true};
    EXPECT_EQ(expand(), R"(SeaStory/platform/version/fullversion/x\AndroidBundleVersionCode)");

    EXPECT_TRUE(qntBuildHelper::HasDefine("DEMO"));
    // Defines are compared with case, and an empty name is not found although the list holds an
    // empty entry.
    EXPECT_FALSE(qntBuildHelper::HasDefine("demo") || qntBuildHelper::HasDefine(""));
    EXPECT_TRUE(qntBuildHelper::HasSceneInBuild("Dunes"));
}

TEST_F(ApplicationTest, ALogCallbackReplacesTheOneBefore)
{
    std::string heard;
    QNTApplication::RegisterLogCallback([&](const LogEntry&) { heard += "old"; });
    QNTApplication::RegisterLogCallback([&](const LogEntry& a_Entry) { heard += a_Entry.text; });
    Log::Message("one");
    // An empty callback ends the listening, so "two" is not heard and the local string is no
    // longer used.
    QNTApplication::RegisterLogCallback({});
    Log::Message("two");
    EXPECT_EQ(heard, "one");
}

TEST_F(ApplicationTest, AnswersForTheDeviceTakesScreenshotsAndHidesTheVersionLabel)
{
    // 29 and 30 lie on either side of the lowest accepted shader level.
    for (const int level : {29, 30}) {
        DeviceInfo::Pretend({.shaderLevel = level});
        EXPECT_EQ(QNTApplication::ShaderLevelOK(), level == 30);
    }
    EXPECT_FALSE(Spawn<VersionNumberDisplay>().GetObject().IsActiveSelf());
    // The file is looked for only after a frame has run.
    QNTApplication::CaptureScreenshot(m_Options.dataFolder / "shot.png");
    RunFrames();
    EXPECT_TRUE(exists(m_Options.dataFolder / "shot.png"));
}

} // namespace
