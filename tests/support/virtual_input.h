#pragma once

#include "engine/input/controls.h"
#include "engine/math/vector.h"

#include <string_view>

/// A player's hands. Everything goes in where SDL's own events do, and is seen in the next frame.
/// Positions are in screen pixels, origin bottom left.
namespace test {

void SetKey(engine::Key a_Key, bool a_Down);

/// Another press of a held key, marked as its repeat: what SDL sends while a key is held.
void RepeatKey(engine::Key a_Key);

/// A release of a held key that the next press follows at once, as it comes from X11: SDL takes the two for a
/// repeat, and the X server's own events beside it say what happened.
void TapAgainAtOnce(engine::Key a_Key);
void TypeText(std::string_view a_Text);

void MoveMouse(engine::Vector2 a_Position);

/// The mouse comes to lie in the window, as it does when the window opens under it.
void MouseEnters(engine::Vector2 a_Position);
void SetMouseButton(engine::Vector2 a_Position, bool a_Down, engine::MouseButton a_Button = engine::MouseButton::Left);
void TurnWheel(float a_Notches);

void FingerDown(engine::Vector2 a_Position, int a_Finger = 0);
void MoveFinger(engine::Vector2 a_Position, int a_Finger = 0);
void FingerUp(engine::Vector2 a_Position, int a_Finger = 0);

void ResizeWindow(int a_Width, int a_Height);
void SetWindowFocus(bool a_Focused);
void SetWindowMinimised(bool a_Minimised);
void CloseWindow();

/// A pad that is plugged in from its construction until `Unplug` or the end of the run.
class VirtualPad {
public:
    VirtualPad();

    /// A button must stay as it is for a frame to be noticed.
    void SetButton(engine::PadButton a_Button, bool a_Down) const;

    /// Right and up are positive.
    void SetStick(engine::Vector2 a_Deflection) const;
    void Unplug() const;

private:
    std::int32_t m_Id;
};

} // namespace test
