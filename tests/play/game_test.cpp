/*
 * Turns a player's intentions into input of the chosen device and runs the frames in which the
 * game takes it in. Use sends a pointer straight to a control, while keys and a pad go through
 * Select, which steers the selection there step by step. Steer, HoldAction and Point set a lasting
 * state that Release undoes. Boot has to come before any pad input, since it creates the pad.
 */
#include "tests/play/game_test.h"

#include "app/corvel_game.h"
#include "engine/host/screen.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/localization.h"
#include "game/shell/overlay/minigame_origin_info.h"
#include "game/shell/transitions/transition_manager.h"

using namespace engine;
using Corvel::SceneTransitions::TransitionManager;

namespace test {

void PrintTo(Device a_Device, std::ostream* a_Stream)
{
    // Indexed by the enum's value, so the names must keep the order of Device.
    constexpr const char* NAMES[] = {"Touch", "Mouse", "Keyboard", "Pad"};
    *a_Stream << NAMES[int(a_Device)];
}

GameTest::GameTest() { m_Game = app::DefineGame(); }

void GameTest::Boot()
{
    Start();
    // A test may boot more than once: a press remembered from the earlier run would make the next
    // Point send a move where a press is due.
    m_PointerPressed = false;
    if (m_Device == Device::Pad)
        m_Pad.emplace();
    ASSERT_TRUE(Reaches("Title"));
}

void GameTest::BootInto(const std::string& a_Scene)
{
    Boot();
    Spawn<Corvel::MinigameOriginInfo>();
    TransitionManager::Push(a_Scene);
    ASSERT_TRUE(Reaches(a_Scene));
}

::testing::AssertionResult GameTest::Reaches(std::string_view a_Scene, float a_TimeLimit)
{
    const auto isThere = [&] {
        return SceneManager::ActiveScene().Name() == a_Scene && !TransitionManager::IsCurrentlyLoadingScene();
    };
    if (RunUntil(isThere, a_TimeLimit))
        return ::testing::AssertionSuccess();
    // If this names the very scene that was awaited, it was the transition that did not end in
    // time.
    return ::testing::AssertionFailure() << "the active scene is " << SceneManager::ActiveScene().Name();
}

void GameTest::Use(std::string_view a_Control)
{
    // A failed assertion leaves only this method, not the test that called it, so a caller that
    // depends on the press must check for it.
    ASSERT_TRUE(RunUntil([&] { return CanUse(a_Control); }, 3)) << a_Control;
    if (m_Device == Device::Mouse) {
        Click(CentreOf(a_Control));
    } else if (m_Device == Device::Touch) {
        Tap(CentreOf(a_Control));
    } else {
        Select(a_Control);
        // The frames between press and release let the game see the button down.
        HoldAction(true);
        RunFrames();
        Release();
    }
}

void GameTest::Select(std::string_view a_Control)
{
    RunFrames();
    std::map<std::string, std::size_t> visits;
    // A control that is already selected needs no move; after sixty moves without success the
    // assertion below fails.
    for (int move = 0; move < 60 && SelectedName() != a_Control; ++move) {
        // The most promising way first; on coming back to the same control, the next best.
        const Vector2 way = SelectedName().empty() ? Vector2{0, -1} : CentreOf(a_Control) - CentreOf(SelectedName());
        std::array<Vector2, 4> moves{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};
        // For a target at (0.3, -0.1) from the selection the order is right, down, up, left.
        std::ranges::sort(moves, std::greater{}, [&](Vector2 a_Move) { return Dot(a_Move, way); });
        // The count is kept for each control, so a dead end or a circle is left by another way
        // next time; the fifth visit begins again with the best.
        Steer(moves[visits[SelectedName()]++ % moves.size()]);
        RunFrames(2);
        Release();
    }
    ASSERT_EQ(SelectedName(), a_Control);
}

void GameTest::Do(std::string_view a_Control, Key a_Key, PadButton a_Button)
{
    if (UsesPointer())
        Use(a_Control);
    else if (m_Device == Device::Keyboard)
        PressKey(a_Key);
    else
        PressButton(m_Pad.value(), a_Button);
}

void GameTest::Steer(Vector2 a_Deflection)
{
    if (m_Device == Device::Pad) {
        m_Pad.value().SetStick(a_Deflection);
        return;
    }
    // Sets all four keys each time, so a new direction also lifts the old keys: (0.5, 0) holds
    // Right alone, (0.7, 0.7) holds Right and Up, and zero lifts them all.
    for (const auto& [key, share] : {std::pair{Key::Right, a_Deflection.x},
                                     {Key::Left, -a_Deflection.x},
                                     {Key::Up, a_Deflection.y},
                                     {Key::Down, -a_Deflection.y}})
        SetKey(key, share > 0.25f);
}

void GameTest::HoldAction(bool a_Held)
{
    if (m_Device == Device::Pad)
        m_Pad.value().SetButton(PadButton::South, a_Held);
    else
        SetKey(Key::Space, a_Held);
}

void GameTest::Point(Vector2 a_Viewport, bool a_Pressed)
{
    m_Pointer = a_Viewport;
    const Vector2 position = Scale(a_Viewport, Screen::Size());
    // Stores the new state and compares the old: only a change sends a press or a lift, and
    // anything else is a movement.
    const bool changed = std::exchange(m_PointerPressed, a_Pressed) != a_Pressed;
    // Every device but Touch moves the mouse here. A finger that is up and stays up sends nothing,
    // as it has no place on the screen.
    if (m_Device != Device::Touch)
        changed ? SetMouseButton(position, a_Pressed) : MoveMouse(position);
    else if (changed)
        a_Pressed ? FingerDown(position) : FingerUp(position);
    else if (a_Pressed)
        MoveFinger(position);
}

void GameTest::Release()
{
    if (!UsesPointer()) {
        Steer({});
        HoldAction(false);
    } else if (m_PointerPressed) {
        // Lifts at the last place, so that letting go does not drag.
        Point(m_Pointer, false);
    }
    RunFrames(2);
}

void GameTest::AnswerWithPad(const VirtualPad& a_Pad)
{
    // Gives the game time to notice the new pad before its button goes down.
    RunFrames(2);
    PressButton(a_Pad, PadButton::South);
    RunSeconds(1);
}

bool GameTest::HasEarned(Corvel::AchievementID a_ID)
{
    // The stored names count from one: the ID with value 0 is "achievement1".
    return Preferences::GetInt(fmt::format("achievement{}", int(a_ID) + 1)) == 1;
}

void GameTest::ForEachText(std::initializer_list<const char*> a_Scenes,
                           const std::function<void(const char*, std::string_view, Text&)>& a_Visit)
{
    for (const char* scene : a_Scenes) {
        // The option stays set, so after this method a further Start uses the last scene of the
        // list.
        m_Options.startScene = scene;
        Start();
        RunFrames();
        for (const std::string& language : Localization::Languages()) {
            Localization::SetCurrentLanguage(language);
            for (const Canvas* canvas : SceneManager::FindComponents<Canvas>()) {
                for (Text* text : canvas->GetObject().GetComponentsInChildren<Text>(true))
                    a_Visit(scene, canvas->GetObject().Name(), *text);
            }
        }
    }
}

} // namespace test
