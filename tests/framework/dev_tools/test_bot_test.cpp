/*
 * Runs a test bot on a canvas in a small game and watches it from outside: through the texts of
 * its window, the position of its finger and the clicks that buttons count. Tasks and scenes are
 * put into the game's data before the start, because the bot finds its tasks among the resources;
 * buttons come afterwards, because they need the canvas. The last tests use the bot's recorder by
 * itself, to see which camera it takes and how it gets through scene loads and failed saves.
 */
#include "framework/dev_tools/auto_test/test_bot.h"

#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "framework/dev_tools/auto_test/auto_test_tasks.h"
#include "tests/support/engine_test.h"
#include "tests/support/ui_queries.h"

using namespace engine;
using namespace QNT::AutoTest;
using ::testing::Contains;
using ::testing::StartsWith;

namespace test {
namespace {

// Replaces the start of TestBot, which in this build removes the bot's object. The bot sits on the
// canvas, so keeping that object across loads keeps the finger below it too.
class StayingBot : public TestBot {
    void OnStart() override
    {
        GetObject().KeepAcrossSceneLoads();
        m_consoleWindow = std::make_unique<TestBotConsoleWindow>(*this);
    }
};

class TestBotTest : public EngineTest {
public:
    // Wires the bot inside the scene's recipe, so that its finger and images are set before the
    // first frame runs. The Ref members turn false once their objects are destroyed, which the
    // tests use to see a shutdown.
    template <class Bot = StayingBot> void StartWithBot()
    {
        m_Game.scenes = {{"Beach", [](SceneBuilder& a_Scene) { a_Scene.Add<Camera>("Beach camera"); }}};
        Start([this](SceneBuilder& a_Scene) {
            m_Camera = a_Scene.Add<Camera>("Camera");
            m_Canvas = a_Scene.Add<Canvas>("Canvas").GetObject();
            m_Bot = m_Canvas->AddComponent<Bot>();
            m_Bot->FingerPointer = RectTransform::Of(AddRectangle(*m_Canvas, "Finger", Placement::Sized({9, 9})));
            m_Bot->FingerUp = AddRectangle<Image>(m_Bot->FingerPointer->GetObject(), "Up");
            m_Bot->FingerDown = AddRectangle<Image>(m_Bot->FingerPointer->GetObject(), "Down");
        });
        RunFrames();
    }

    template <class Task> void AddTask(const std::string& a_Name, int a_Weight = 1)
    {
        m_Game.resources.Add<Task>("AutotestTasks/" + a_Name, [=](Task& a_Task) { a_Task.TaskWeight = a_Weight; });
    }

    // The buttons share one place on the canvas, so the counts by name tell which button the bot
    // chose, not merely where it pressed.
    SceneObject& AddMarkedButton(const std::string& a_Name, int a_Weight)
    {
        auto& button = AddRectangle<Button>(*m_Canvas, a_Name, {.position = {-300, 100}, .sizeDelta = {50, 50}});
        button.m_OnClick.Subscribe([this, a_Name] { ++m_Clicks[a_Name]; });
        button.GetObject().AddComponent<AutoTest_WeightedButton>().m_buttonWeight = a_Weight;
        return button.GetObject();
    }

    void ClickButton(std::string_view a_Text)
    {
        // The window has to be drawn in its present state before the text can be found; the frame
        // after the click lets the button act on it.
        RunFrames(2);
        Click(GuiCentreOf(a_Text));
        RunFrames();
    }

    Ref<Camera> m_Camera;
    Ref<SceneObject> m_Canvas;
    Ref<TestBot> m_Bot;
    std::map<std::string, int> m_Clicks;
};

TEST_F(TestBotTest, RemovesItselfInThisBuild)
{
    StartWithBot<TestBot>();
    // The bot takes the whole canvas with it, not just its own component.
    EXPECT_FALSE(m_Canvas);
    EXPECT_TRUE(GuiTexts().empty());
}

TEST_F(TestBotTest, DrawsTasksByWeight)
{
    AddTask<AutoTestWait>("Often", 3);
    AddTask<AutoTestWait>("Seldom", 1);
    AddTask<AutoTestWait>("Never", 0);
    AddTask<AutoTestWait>("Negative", -2);
    StartWithBot();
    std::map<std::string, int> draws;
    for (int draw = 0; draw < 2000; ++draw)
        ++draws[m_Bot->GetAutoTestTask()->Name()];
    EXPECT_EQ(draws.size(), 2u);
    // Weights 3 and 1 give "Often" three quarters of 2000 draws. The standard deviation is about
    // 19, so a margin of 80 is some four deviations. Zero and negative weights must not be drawn
    // at all, hence the two entries above.
    EXPECT_NEAR(draws["Often"], 1500, 80);

    m_Bot->ResourcesTaskFolder = "Empty";
    EXPECT_EQ(m_Bot->GetAutoTestTask(), nullptr);
}

TEST_F(TestBotTest, WaitsMovesPressesAndThenClicks)
{
    AddTask<AutoTestTask_UIWeightedButtons>("Marked");
    StartWithBot();
    const SceneObject& target = AddMarkedButton("Target", 1);
    AddMarkedButton("Shunned", 0);
    const Transform& finger = m_Bot->FingerPointer->GetTransform();
    // The middle of the screen, from which the finger sets out.
    const Vector3 start{640, 360, 0};

    m_Bot->Resume();
    RunSeconds(1.5f);
    EXPECT_THAT(GuiTexts(), Contains("Doing Task: Moving to Target"));
    // Halfway after 1.5 seconds and there by 2.4 fits a wait of about a second followed by a move
    // of about a second. The press shows before the click counts: at 2.4 seconds the finger is
    // down with no click yet, at 2.6 it is up again with one.
    EXPECT_TRUE(IsNear(finger.Position(), (start + target.GetTransform().Position()) / 2, 12));
    RunSeconds(0.9f);
    EXPECT_TRUE(IsNear(finger.Position(), target.GetTransform().Position(), 0.01f));
    EXPECT_FALSE(m_Bot->FingerUp->IsActiveAndEnabled());
    EXPECT_EQ(m_Clicks["Target"], 0);
    RunSeconds(0.2f);
    EXPECT_FALSE(m_Bot->FingerDown->IsActiveAndEnabled());
    EXPECT_EQ(m_Clicks["Target"], 1);

    RunSeconds(26);
    // Ten more clicks in 26 seconds, so a round takes about 2.5 seconds.
    EXPECT_EQ(m_Clicks["Target"], 11);
    EXPECT_EQ(m_Clicks["Shunned"], 0);
}

TEST_F(TestBotTest, GoesOnWhenItsButtonVanishesOrThereIsNone)
{
    AddTask<AutoTestTask_UI>("Any");
    StartWithBot();
    SceneObject& doomed = AddMarkedButton("Doomed", 1);
    m_Bot->Resume();
    RunSeconds(1.5f);
    // The finger is on its way to this button at 1.5 seconds. The bot must survive that, then four
    // seconds without a button, and still find the late one.
    Destroy(doomed);
    RunSeconds(4);
    AddMarkedButton("Late", 1);
    EXPECT_TRUE(RunUntil([&] { return m_Clicks["Late"] > 0; }, 3));
}

TEST_F(TestBotTest, ItsWindowPausesResumesAndShutsItDown)
{
    AddTask<AutoTestWait>("Wait");
    StartWithBot();
    m_Bot->GifRecorder = std::make_unique<TestBotRecorder>();
    SceneManager::Load("Beach");
    RunSeconds(1.2f);
    EXPECT_THAT(GuiTexts(), Contains("Current Scene: Beach"));

    ClickButton("PAUSE");
    EXPECT_FALSE(m_Bot->IsRunning());
    RunSeconds(3);
    // The clock stood still for the three seconds of the pause. Comparing only the "1." leaves
    // room for the frames that clicking takes. Resuming starts it again from zero.
    EXPECT_THAT(GuiTexts(), Contains(StartsWith("Running time: 1.")));
    ClickButton("RESUME");
    EXPECT_THAT(GuiTexts(), Contains(StartsWith("Running time: 0.0")));

    ClickButton("Pause Recorder");
    EXPECT_THAT(GuiTexts(), Contains("Gif Recorder: Paused..."));
    ClickButton("Start Recorder");
    EXPECT_THAT(GuiTexts(), Contains("Gif Recorder: Recording..."));
    ClickButton("Shutdown Recorder");
    EXPECT_EQ(SceneManager::FindComponent<GifRecorder>(), nullptr);
    // A load is when a recorder still subscribed to scene changes would attach itself to the new
    // camera.
    SceneManager::Load("Beach");
    RunFrames();
    EXPECT_EQ(SceneManager::FindComponent<GifRecorder>(), nullptr) << "The subscription outlived the recorder.";

    ClickButton("SHUTDOWN");
    EXPECT_FALSE(m_Bot);
    EXPECT_TRUE(GuiTexts().empty());
}

TEST_F(TestBotTest, RecordsOnTheTopmostCameraThatDrawsToTheScreen)
{
    StartWithBot();
    auto &top = Spawn<Camera>(), &tied = Spawn<Camera>(), &off = Spawn<Camera>(), &offScreen = Spawn<Camera>();
    top.m_Depth = tied.m_Depth = 1;
    off.m_Depth = offScreen.m_Depth = 2;
    off.SetEnabled(false);
    offScreen.m_TargetTexture = std::make_shared<RenderTexture>(1, 1);
    const TestBotRecorder recorder;
    // The disabled camera and the one with a target texture are passed over despite their greater
    // depth. Between the two at depth 1 the first wins, and exactly one camera gets a recorder.
    EXPECT_EQ(SceneManager::FindComponents<GifRecorder>(), std::vector{top.GetComponent<GifRecorder>()});
}

TEST_F(TestBotTest, RecordsAgainAfterASaveThatFailedOrOutlivedItsScene)
{
    m_Options.width = m_Options.height = 64;
    StartWithBot();
    TestBotRecorder recorder;
    const auto recordAndSave = [&](std::string_view a_Name) {
        for (int frame = 0; frame < 20; ++frame)
            DrawFrame();
        recorder.Save(a_Name);
        RunFrames();
        // The save must still be going on a frame later, or the load below would not catch it
        // midway.
        EXPECT_TRUE(recorder.IsSaving());
    };

    recordAndSave("first");
    SceneManager::Load("Beach");
    RunFrames();
    EXPECT_EQ(recorder.LastFileName(), m_Options.dataFolder / "first.gif");
    EXPECT_EQ(recorder.SaveProgress(), 100);

    // The folder in this path is the file written by the first save, so it cannot be created. The
    // failure must leave the last file name alone and bring the recorder back to recording.
    recordAndSave("first.gif/below a file");
    ASSERT_TRUE(RunUntil([&] { return !recorder.IsSaving(); }));
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("could not be saved")));
    EXPECT_EQ(recorder.LastFileName(), m_Options.dataFolder / "first.gif");
    EXPECT_EQ(recorder.CurrentState(), RecorderState::Recording);
}

} // namespace
} // namespace test
