#pragma once

#include "engine/core/event.h"
#include "engine/core/per_run.h"

namespace QNT::ConsoleManagers {

enum class XboxOneGlobalSpeechEventKind { Play, Pause, Menu, View, Back };

// clang-format off
#define QNT_GAMEPAD_BUTTONS(Prefix, First)                                                                      \
    Prefix##A = (First), Prefix##B, Prefix##X, Prefix##Y, Prefix##LeftShoulder, Prefix##RightShoulder,          \
    Prefix##View, Prefix##Menu, Prefix##LeftThumbstick, Prefix##RightThumbstick,                                \
    Prefix##DPadUp = (First) + 12, Prefix##DPadDown, Prefix##DPadLeft, Prefix##DPadRight
// clang-format on

/// A block of twenty codes for any gamepad, then one for each of eight: `GamepadButtonA` to `Gamepad8ButtonDPadRight`.
enum class XboxOneKeyCode {
    QNT_GAMEPAD_BUTTONS(GamepadButton, 330),
    QNT_GAMEPAD_BUTTONS(Gamepad1Button, 350),
    QNT_GAMEPAD_BUTTONS(Gamepad2Button, 370),
    QNT_GAMEPAD_BUTTONS(Gamepad3Button, 390),
    QNT_GAMEPAD_BUTTONS(Gamepad4Button, 410),
    QNT_GAMEPAD_BUTTONS(Gamepad5Button, 430),
    QNT_GAMEPAD_BUTTONS(Gamepad6Button, 450),
    QNT_GAMEPAD_BUTTONS(Gamepad7Button, 470),
    QNT_GAMEPAD_BUTTONS(Gamepad8Button, 490),
};

#undef QNT_GAMEPAD_BUTTONS

/// Stands in for the console's controller service: there are no gamepads, and no event is ever raised.
class XboxOneInput {
public:
    /// With the controller's index and whether it is connected.
    static engine::Event<std::uint32_t, bool>& OnGamepadStateChange() { return engine::PerRun<Events>().gamepadState; }
    static engine::Event<XboxOneGlobalSpeechEventKind>& OnGlobalSpeechEvent()
    {
        return engine::PerRun<Events>().speech;
    }

    static std::uint64_t GetControllerId(std::uint32_t /*a_JoystickId*/) { return 0; }
    static std::uint32_t GetGamepadIndexFromGamepadButton(XboxOneKeyCode) { return 0; }
    static std::uint32_t GetJoystickId(std::uint64_t /*a_ControllerId*/) { return 0; }
    static bool GetKey(XboxOneKeyCode) { return false; }
    static bool GetKeyDown(XboxOneKeyCode) { return false; }
    static bool GetKeyUp(XboxOneKeyCode) { return false; }
    static std::uint32_t GetNumActiveGamepads() { return 0; }
    static int GetUserIdForGamepad(std::uint32_t /*a_JoystickId*/) { return 0; }
    static bool IsGamepadActive(std::uint32_t /*a_JoystickId*/) { return false; }
    static bool IsGlobalSpeechEnabled(XboxOneGlobalSpeechEventKind) { return false; }
    static bool RemapGamepadToIndex(std::uint32_t /*a_CurrentJoystickId*/, std::uint32_t /*a_NewJoystickId*/)
    {
        return false;
    }
    static void SetGlobalSpeechEnabled(XboxOneGlobalSpeechEventKind, bool /*a_IsEnabled*/) {}

private:
    struct Events {
        engine::Event<std::uint32_t, bool> gamepadState;
        engine::Event<XboxOneGlobalSpeechEventKind> speech;
    };
};

} // namespace QNT::ConsoleManagers
