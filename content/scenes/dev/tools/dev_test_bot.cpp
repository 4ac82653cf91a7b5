/*
 * Builds a scene in which a test bot has buttons to press on an overlay canvas, a camera canvas
 * and a world canvas, and registers the tasks it can be given. The buttons count their clicks, so
 * the bot's work can be read off them. The bot sits on a canvas of its own, with a drawn hand as
 * its pointer.
 */
#include "content/scenes/dev/tools/dev_stage.h"
#include "content/scenes/dev/tools/dev_tools.h"
#include "content/ui/widgets.h"
#include "engine/scene/resources.h"
#include "engine/ui/graphics/sprite.h"
#include "framework/dev_tools/auto_test/auto_test_tasks.h"
#include "framework/dev_tools/auto_test/test_bot.h"

using namespace engine;
using namespace QNT::AutoTest;

namespace content {
namespace {

using namespace theme;

/// Sets to work, with a window and a recorder, where the game's own bot would remove itself.
class WorkingTestBot : public TestBot {
    // Does not call the base method, so the window and the recorder have to be made here. Resume
    // comes last, when both exist.
    void OnStart() override
    {
        m_consoleWindow = std::make_unique<TestBotConsoleWindow>(*this);
        m_consoleWindow->UpdateSceneName(GetObject().GetScene().Name());
        GifRecorder = std::make_unique<TestBotRecorder>();
        Resume();
    }
};

/// A hand whose fingertip is a third of the way along its top edge.
std::shared_ptr<Sprite> HandSprite(Color a_Color)
{
    const VectorPath hand = "M16 8 Q16 2 21 2 Q26 2 26 8 V24 Q31 20 35 26 Q40 23 44 29 Q52 27 52 35 V46 Q52 61 37 61 "
                            "H29 Q21 61 16 53 L6 39 Q4 31 12 33 L16 38 Z";
    auto sprite = std::make_shared<Sprite>(Vector2{64, 64});
    // The outline is drawn over the fill and reaches 1.5 beyond the path. The path's top is at 2,
    // so the fingertip's outline still fits in the sprite.
    sprite->Fill(hand, a_Color).Stroke(hand, 3, INK);
    return sprite;
}

void AddBot(SceneBuilder& a_Scene)
{
    SceneObject& canvas = AddScreenCanvas(a_Scene, "Test bot", SYSTEM);
    // The pivot lies on the fingertip, so that placing the finger puts its tip on the target and
    // not its middle: 0.33 * 64 is 21 from the left, and 0.05 * 64 is about 3 from the top, where
    // the path has its tip at 21, 2.
    SceneObject& finger = AddRectangle(canvas, "Finger", {.pivot = {0.33f, 0.95f}, .sizeDelta = {64, 64}});
    auto& bot = canvas.AddComponent<WorkingTestBot>();
    bot.FingerPointer = RectTransform::Of(finger);
    bot.FingerUp = AddPicture(finger, HandSprite(PAPER), Placement::Fill());
    bot.FingerDown = AddPicture(finger, HandSprite(CORAL), Placement::Fill(2));
    // Both pictures are children of the finger and move with it. The pressed one starts hidden, so
    // the hand is first seen raised.
    bot.FingerDown->GetObject().SetActive(false);
}

/// Shows how often it has been clicked.
void AddCountingButton(SceneObject& a_Canvas, const std::string& a_Name, Vector2 a_Position, int a_Weight)
{
    Button& button = AddRectangle<Button>(a_Canvas, a_Name, {.position = a_Position, .sizeDelta = {280, TOUCH_SIZE}});
    SceneObject& object = button.GetObject();
    object.AddComponent<AutoTest_WeightedButton>().m_buttonWeight = a_Weight;
    StyleControl(button, AddShape(object, "Face", Placement::Fill(), PAPER, TOUCH_SIZE), Focus::PointerOnly);
    Text& caption = AddText(object, "", Placement::Fill(8));
    caption.SetText(a_Name);
    // The name is copied, since the parameter may be gone by the time of a click. The count lives
    // in the handler itself, one for each button: "Overlay" becomes "Overlay: 1" at the first
    // click.
    button.m_OnClick.Subscribe(caption, [&caption, a_Name, clicks = 0]() mutable {
        caption.SetText(fmt::format("{}: {}", a_Name, ++clicks));
    });
}

/// It is no `Button`, so the bot does not find it.
void AddThrower(SceneObject& a_Canvas)
{
    const Placement corner = Placement::At(Anchor::TOP_RIGHT, {-SCREEN_MARGIN, -SCREEN_MARGIN}, {280, TOUCH_SIZE});
    Image& face = AddShape(a_Canvas, "Thrower", corner, DEEP_CORAL, TOUCH_SIZE);
    // With no Button to do it, the image itself has to be a raycast target for the pointer to
    // reach the trigger below.
    face.m_RaycastTarget = true;
    Text& caption = AddText(face.GetObject(), "", Placement::Fill(8));
    caption.SetText("Throw an exception");
    caption.SetColor(PAPER);
    face.GetObject().AddComponent<PointerTrigger>().m_OnPointerUp.Subscribe(
        [] { throw std::runtime_error("Thrown on purpose."); });
}

template <class Task> auto Described(std::string a_Description, int a_Weight)
{
    // Copies the description and the weight, because the table may call this long after Described
    // has returned.
    return [=](Task& a_Task) {
        a_Task.m_taskDescription = a_Description;
        a_Task.TaskWeight = a_Weight;
    };
}

} // namespace

void BuildDevTestBot(SceneBuilder& a_Scene)
{
    Camera& camera = AddDevStage(a_Scene);

    SceneObject& overlay = AddScreenCanvas(a_Scene, "Overlay canvas", HUD);
    AddCountingButton(overlay, "Overlay", {-420, 220}, 1);
    AddThrower(overlay);

    SceneObject& beforeCamera = AddScreenCanvas(a_Scene, "Camera canvas", HUD);
    beforeCamera.RequireComponent<Canvas>().SetRenderMode(RenderMode::CameraSpace);
    // Camera space needs a camera to be drawn before, which is why the one from the stage is kept.
    beforeCamera.RequireComponent<Canvas>().SetWorldCamera(&camera);
    AddCountingButton(beforeCamera, "Camera space", {-380, -240}, 2);

    SceneObject& sign = a_Scene.Add("World canvas", {-0.4f, STAGE_HEIGHT + 0.5f, 1}, Quaternion::Euler(0, -30, 0));
    AddCountingButton(MakeWorldCanvas(sign, {300, 100}, 0.008f), "World space", {}, 3);

    AddBot(a_Scene);
}

void AddAutotestTasks(ResourceTable& a_Table)
{
    using Weighted = AutoTestTask_UIWeightedButtons;
    a_Table.Add<AutoTestTask_UI>("AutotestTasks/AnyButton", Described<AutoTestTask_UI>("Click any button", 3));
    a_Table.Add<Weighted>("AutotestTasks/MarkedButton", Described<Weighted>("Click a marked button", 2));
    a_Table.Add<AutoTestWait>("AutotestTasks/Wait", Described<AutoTestWait>("Wait a second", 1));
}

} // namespace content
