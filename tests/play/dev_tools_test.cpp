/*
 * Drives the developers' scenes: the console, the cheats, the test bot with its recorder, the
 * cubes and the crowd of skinned characters. Open() starts a scene at a fixed size, and the tests
 * then press its buttons and read its texts, logs, pictures and render counts. The last test does
 * without a scene and spawns the crowd's spawner by itself.
 */
#include "app/corvel_game.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/user_interface.h"
#include "framework/dev_tools/auto_test/test_bot.h"
#include "framework/dev_tools/test_behaviours/spawner.h"
#include "tests/support/pictures.h"
#include "tests/support/shell.h"
#include "tests/support/ui_queries.h"

using namespace engine;
using QNT::Spawner;
using QNT::AutoTest::TestBot;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace test {
namespace {

class DevToolsTest : public EngineTest {
public:
    void Open(std::string a_Scene)
    {
        m_Game = app::DefineGame();
        m_Options.startScene = std::move(a_Scene);
        m_Options.width = 640;
        m_Options.height = 360;
        Start();
        RunFrames(2);
    }

    // For buttons found among the GUI's texts; those on a canvas are clicked through CentreOf().
    // The frames afterwards let the press take effect and the texts be drawn anew.
    void Press(std::string_view a_GuiButton)
    {
        Click(GuiCentreOf(a_GuiButton));
        RunFrames(3);
    }

    // Tells the techniques apart: 20 enabled renderers when each character is drawn by itself, 1
    // when they are combined, 0 with texture skinning.
    static long DrawnSkins()
    {
        return std::ranges::count_if(SceneManager::FindComponents<SkinnedMeshRenderer>(), &Component::IsEnabled);
    }
};

TEST_F(DevToolsTest, TheConsoleSceneLogsAndSpeaks)
{
    Open("DevConsole");
    EXPECT_THAT(GuiTexts(), Contains(HasSubstr("The tide is turning")));
    Press("Print a line for five seconds");
    EXPECT_THAT(GuiTexts(), Contains("Line 1"));
    RunSeconds(6);
    Press("Speak");
    Press("Speak");
    EXPECT_THAT(GuiTexts(), Contains(HasSubstr("The tide is turning")).Times(1)) << "The button stayed enabled.";
}

TEST_F(DevToolsTest, TheCheatsSceneStopsItsBoat)
{
    Open("DevCheats");
    Click(CentreOf("Toggle"));
    const Transform& boat = SceneManager::FindObject("Boat")->GetTransform();
    const Vector3 heading = boat.Forward();
    RunSeconds(1);
    EXPECT_TRUE(IsNear(boat.Forward(), heading));
}

TEST_F(DevToolsTest, TheBotPressesButtonsOnEveryKindOfCanvasWhereTheyAreSeen)
{
    Open("DevTestBot");
    const Ref<TestBot> bot = TestBot::Instance();
    const auto allClicked = [&] {
        // While the finger is down, the object under its tip must belong to the button that the
        // bot says it is moving to. The name is taken from the parent of the object hit.
        if (bot->FingerDown->IsActiveAndEnabled()) {
            const SceneObject* hit = UserInterface::ObjectAt(bot->FingerPointer->GetTransform().Position().XY());
            const std::string name = hit ? hit->GetTransform().Parent()->GetObject().Name() : "nothing";
            EXPECT_THAT(GuiTexts(), Contains("Doing Task: Moving to " + name));
        }
        // A failure ends the wait at once instead of letting it run for the full 120 seconds.
        return HasFailure() ||
               (IsTextShown("Overlay: ") && IsTextShown("Camera space: ") && IsTextShown("World space: "));
    };
    EXPECT_TRUE(RunUntil(allClicked, 120));
}

TEST_F(DevToolsTest, AnExceptionIsShownAndSavedAsAnAnimation)
{
    Open("DevTestBot");
    const QNT::AutoTest::TestBotRecorder& recorder = *TestBot::Instance()->GifRecorder;
    // Four drawn frames give the recorder four pictures, which identify counts below as 0 to 3.
    for (int picture = 0; picture < 4; ++picture) {
        RunSeconds(0.2f);
        DrawFrame();
    }
    // A plain error must not set off a save; the thrown exception below must.
    Log::Error("No exception");
    EXPECT_EQ(recorder.CurrentState(), RecorderState::Recording);
    Click(RectTransform::Of(*SceneManager::FindObject("Thrower")).ScreenRect().Centre());
    EXPECT_THAT(TakeErrors(), ElementsAre("No exception", HasSubstr("Thrown on purpose.")));
    EXPECT_THAT(GuiTexts(), Contains(HasSubstr("Thrown on purpose.")));
    EXPECT_THAT(GuiTexts(), Contains(StartsWith("Saving gif progress")));

    ASSERT_TRUE(RunUntil([&] { return !recorder.IsSaving(); }));
    const std::string& file = recorder.LastFileName();
    EXPECT_THAT(file, StartsWith(m_Options.dataFolder / (m_Game.productName + " Gifs/Version ")));
    EXPECT_THAT(file, ::testing::ContainsRegex("/ExceptionErrors/DevTestBot_exception_20[0-9]{10}\\.gif$"));
    EXPECT_EQ(RunCommand("identify -format '%s ' '" + file + "'").output, "0 1 2 3 ");
    EXPECT_EQ(recorder.CurrentState(), RecorderState::Recording);
}

TEST_F(DevToolsTest, TheCubesSceneClearsUpAndRecords)
{
    Open("DevCubes");
    Click({320, 200});
    RunSeconds(30);
    EXPECT_LT(SceneManager::FindComponents<RigidBody>().size(), 25u);

    PressKey(Key::R);
    PressKey(Key::R);
    EXPECT_TRUE(std::filesystem::exists(m_Options.dataFolder / "EditorMovieCreatorOutput_1/shot_0000.png"));
    EXPECT_EQ(Time::CaptureRate(), 0);
}

TEST_F(DevToolsTest, TheCrowdGoesThroughEveryTechnique)
{
    Open("DevSkinning");
    RunSeconds(0.5f);
    // Stopped time holds the characters in one pose, so pictures drawn by different techniques can
    // be compared.
    Time::SetScale(0);
    // Lowering the limit to 19 leaves the 20 characters standing; raising it again restores the
    // crowd's size for the counts below.
    Press("Decrease");
    EXPECT_THAT(GuiTexts(), Contains("Spawns up to 19 characters, current 20"));
    Press("Increase");

    // The panel's texts change from step to step, so it is left out of the pictures.
    const Ref<Spawner> spawner = SceneManager::FindComponent<Spawner>();
    const auto picture = [&] {
        spawner->SetEnabled(false);
        const auto drawn = DrawPicture(*this);
        spawner->SetEnabled(true);
        RunFrames(2);
        return drawn;
    };
    const auto separate = picture();
    // A copy, kept because later pictures replace the last frame's figures.
    const RenderStats separateStats = Rendering::LastFrameStats();
    Press("Enable Combining");
    EXPECT_EQ(DrawnSkins(), 1);
    EXPECT_LT(Difference(*picture(), *separate), 0.0005f);

    Press("Enable Combining with Texture Skinning");
    EXPECT_EQ(DrawnSkins(), 0);
    picture();
    EXPECT_EQ(Rendering::LastFrameStats().triangles, separateStats.triangles);
    // Twenty characters drawn in one call instead of twenty save 19 calls.
    EXPECT_LE(Rendering::LastFrameStats().drawCalls, separateStats.drawCalls - 19);

    Press("Enable Instancing");
    EXPECT_EQ(DrawnSkins(), 1);
    Press("Return to Standard Skinning");
    EXPECT_EQ(DrawnSkins(), 20);
    EXPECT_EQ(CountLogged("instancing = True"), 1);
    EXPECT_EQ(CountLogged("instancing = False"), 4);
}

TEST_F(DevToolsTest, AHarnessWithoutACombinerOrTemplatesStillCountsAndSteps)
{
    m_Game.resources = app::DefineGame().resources;
    Start();
    auto& spawner = Spawn<Spawner>();
    spawner.m_bInstantSpawn = false;
    // Far more than one second can bring, so the count of 8 to 10 below measures the pace of
    // spawning and not the limit.
    spawner.showCount = 100;
    RunSeconds(1);
    EXPECT_THAT(TakeErrors(), ElementsAre("no skinnedMeshCombiner"));
    EXPECT_NEAR(Spawner::GetShared().count, 9, 1);
    Press("Enable Combining");
    EXPECT_THAT(GuiTexts(), Contains("Enable Combining with Texture Skinning"));
}

} // namespace
} // namespace test
