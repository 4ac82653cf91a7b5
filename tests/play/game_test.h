#pragma once

#include "game/shell/achievements/achievement_system.h"
#include "tests/support/engine_test.h"
#include "tests/support/ui_queries.h"

#include <functional>

namespace engine {
class Text;
}

namespace test {

enum class Device { Touch, Mouse, Keyboard, Pad };

void PrintTo(Device a_Device, std::ostream* a_Stream);

/// The real game, and a player who has only `m_Device`. A player looks at the scene, but acts only through input.
class GameTest : public EngineTest {
public:
    GameTest();

    Device m_Device = Device::Mouse;

    bool UsesPointer() const { return m_Device == Device::Touch || m_Device == Device::Mouse; }

    /// Starts the game, plugs in the pad if that is the device, and waits for the title.
    void Boot();

    /// Boots, and pushes a scene as a hotspot of the story would.
    void BootInto(const std::string& a_Scene);

    /// Runs until that scene is active and no transition is running.
    [[nodiscard]] ::testing::AssertionResult Reaches(std::string_view a_Scene, float a_TimeLimit = 10);

    /// Waits for a control to take input and presses it: by pointer, or by moving the selection to it.
    void Use(std::string_view a_Control);

    /// Does what has both a control for the pointer and a key and a pad's button of its own.
    void Do(std::string_view a_Control, engine::Key a_Key, engine::PadButton a_Button);

    // These take effect in the next frame, and last until they are changed.

    /// The stick, or the arrow keys for each axis that is beyond a quarter.
    void Steer(engine::Vector2 a_Deflection);

    /// Space, or the pad's south button.
    void HoldAction(bool a_Held);

    /// Puts the mouse with its button, or a finger, at a place in the view: 0..1 from the bottom left.
    void Point(engine::Vector2 a_Viewport, bool a_Pressed);

    /// Lets go of everything, and runs two frames.
    void Release();

    /// Plugs in a pad and presses its south button, as the dialog for a lost controller asks, and waits a second.
    void AnswerWithPad(const VirtualPad& a_Pad);

    /// Whether the achievement has been noted in the player's progress.
    static bool HasEarned(Corvel::AchievementID a_ID);

    /// Starts each scene on its own and, in each language, hands every text of its canvases, the hidden ones too,
    /// with the name of the canvas's object.
    void ForEachText(std::initializer_list<const char*> a_Scenes,
                     const std::function<void(const char* a_Scene, std::string_view a_Canvas, engine::Text&)>& a_Visit);

    /// The one active component of that type. Throws when there is none.
    template <class T> static T& The() { return *engine::Ref<T>(engine::SceneManager::FindComponent<T>()); }

private:
    void Select(std::string_view a_Control);

    std::optional<VirtualPad> m_Pad;
    engine::Vector2 m_Pointer;
    bool m_PointerPressed = false;
};

/// For `INSTANTIATE_TEST_SUITE_P` over devices.
class DeviceTest : public GameTest, public ::testing::WithParamInterface<Device> {
public:
    DeviceTest() { m_Device = GetParam(); }

    static auto AllDevices() { return ::testing::Values(Device::Touch, Device::Mouse, Device::Keyboard, Device::Pad); }
};

} // namespace test
