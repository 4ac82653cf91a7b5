#pragma once

#include "engine/core/event.h"
#include "engine/math/vector.h"

#include <string_view>

namespace engine {
class InputPlayer;
}

namespace Corvel {

/// The gateway through which the game reads input: player 0's named actions behind one global switch,
/// and the pointer and the touches, which the switch does not mute. Touches have a switch of their own.
class InputExtender {
public:
    /// Null until the input mapping is ready.
    static engine::InputPlayer* Player();

    /// While false, every button reads as released and every axis as 0.
    static bool RecievingInput();
    static void SetRecievingInput(bool a_Receiving);

    /// While false, no finger is heard; a finger that was down meanwhile stays unheard until it lifts, so the
    /// tap that ends a pause does nothing else.
    static bool HearingTouches();
    static void SetHearingTouches(bool a_Hearing);

    /// Raised after every controller connection, once player 0 holds all the joysticks.
    static engine::Event<>& ControllerConnectedAction();

    static bool GetButtonDown(std::string_view a_Action);
    static bool GetButton(std::string_view a_Action);
    static bool GetButtonUp(std::string_view a_Action);
    static float GetAxis(std::string_view a_Action);
    static float GetAxisRaw(std::string_view a_Action);
    static engine::Vector2 GetAxis2D(std::string_view a_Horizontal, std::string_view a_Vertical);
    static engine::Vector2 GetAxis2DPrev(std::string_view a_Horizontal, std::string_view a_Vertical);

    static bool GetAnyMouseButton();
    static engine::Vector2 GetMouseScreenPosition();
    static engine::Vector2 GetMouseScreenPositionPrev();

    // Without a finger id these speak of the most recent touch. A missing touch is false, or at zero.
    static engine::Vector2 GetTouchScreenPosition();
    static engine::Vector2 GetTouchScreenPosition(int a_FingerId);
    static engine::Vector2 GetTouchOrMouseScreenPosition();
    static bool GetTouchDown();
    static bool GetTouchDown(int a_FingerId);
    static bool GetTouchOngoing();
    static bool GetTouchOngoing(int a_FingerId);
    static bool GetTouchUp();
    static bool GetTouchUp(int a_FingerId);

    /// -1 when there is no touch.
    static int GetMostRecentTouchId();
};

} // namespace Corvel
