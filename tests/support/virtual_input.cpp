/*
 * Plays mouse, keyboard, touch and window input by pushing SDL events onto the queue, where they
 * wait until the engine polls. Positions come in with y up and are turned into SDL's y down on the
 * way. VirtualPad instead sets the state of a virtual joystick, from which SDL makes the events
 * itself when it updates.
 */
#include "tests/support/virtual_input.h"

#include "engine/host/internal/key_codes.h"
#include "engine/host/screen.h"

#include <SDL.h>

using namespace engine;

namespace test {
namespace {

// SDL copies the event into its queue, so the address of a parameter will do.
void Push(SDL_Event a_Event) { SDL_PushEvent(&a_Event); }

int WindowX(Vector2 a_Position) { return int(std::lround(a_Position.x)); }

int WindowY(Vector2 a_Position) { return Screen::Height() - int(std::lround(a_Position.y)); }

// SDL gives touches as fractions of the window from its top left: on a 160 by 80 screen, (40, 20)
// becomes (0.25, 0.75).
void PushFinger(Uint32 a_Type, Vector2 a_Position, int a_Finger)
{
    const Vector2 size = Screen::Size();
    Push({.tfinger = {
              .type = a_Type, .fingerId = a_Finger, .x = a_Position.x / size.x, .y = 1 - a_Position.y / size.y}});
}

void PushWindowEvent(SDL_WindowEventID a_Event, int a_Width = 0, int a_Height = 0)
{
    Push({.window = {.type = SDL_WINDOWEVENT, .event = Uint8(a_Event), .data1 = a_Width, .data2 = a_Height}});
}

} // namespace

void SetKey(Key a_Key, bool a_Down)
{
    Push({.key = {.type = a_Down ? SDL_KEYDOWN : SDL_KEYUP, .keysym = {.sym = CodeOfKey(a_Key)}}});
}

void RepeatKey(Key a_Key) { Push({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = CodeOfKey(a_Key)}}}); }

void TypeText(std::string_view a_Text)
{
    // An event holds a limited number of bytes, so longer text goes out in several events. The
    // last byte is left at the zero from the initialiser, to end the string.
    while (!a_Text.empty()) {
        SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
        a_Text.remove_prefix(a_Text.copy(event.text.text, sizeof(event.text.text) - 1));
        Push(event);
    }
}

void MoveMouse(Vector2 a_Position)
{
    Push({.motion = {.type = SDL_MOUSEMOTION, .x = WindowX(a_Position), .y = WindowY(a_Position)}});
}

void MouseEnters(Vector2 a_Position)
{
    PushWindowEvent(SDL_WINDOWEVENT_ENTER);
    MoveMouse(a_Position);
}

void SetMouseButton(Vector2 a_Position, bool a_Down, MouseButton a_Button)
{
    // Indexed by the enum's value, so the order must follow MouseButton's.
    constexpr Uint8 BUTTONS[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
    Push({.button = {.type = a_Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                     .button = BUTTONS[int(a_Button)],
                     .x = WindowX(a_Position),
                     .y = WindowY(a_Position)}});
}

// Only the precise field is set, which can carry fractions of a notch; the whole-number y stays 0.
void TurnWheel(float a_Notches) { Push({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = a_Notches}}); }

void FingerDown(Vector2 a_Position, int a_Finger) { PushFinger(SDL_FINGERDOWN, a_Position, a_Finger); }

void MoveFinger(Vector2 a_Position, int a_Finger) { PushFinger(SDL_FINGERMOTION, a_Position, a_Finger); }

void FingerUp(Vector2 a_Position, int a_Finger) { PushFinger(SDL_FINGERUP, a_Position, a_Finger); }

void ResizeWindow(int a_Width, int a_Height) { PushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, a_Width, a_Height); }

void SetWindowFocus(bool a_Focused)
{
    PushWindowEvent(a_Focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST);
}

void SetWindowMinimised(bool a_Minimised)
{
    PushWindowEvent(a_Minimised ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED);
}

void CloseWindow() { Push({.type = SDL_QUIT}); }

VirtualPad::VirtualPad()
{
    // This index can shift as devices come and go, so the instance ID is kept instead. It finds
    // the joystick again for as long as that is open.
    const int index =
        SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, int(PadButton::Count), 0);
    m_Id = SDL_JoystickInstanceID(SDL_JoystickOpen(index));

    // SDL takes the first reading of an axis for its resting place, so let it see the stick at rest.
    SDL_JoystickUpdate();
}

void VirtualPad::SetButton(PadButton a_Button, bool a_Down) const
{
    SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(m_Id), int(a_Button), a_Down);
}

void VirtualPad::SetStick(Vector2 a_Deflection) const
{
    // Values beyond 1 are clamped first, as they would overflow 16 bits: 2 gives 32767, the same
    // as 1. SDL's vertical axis grows downwards, hence the minus for y.
    const auto set = [this](int a_Axis, float a_Value) {
        SDL_JoystickSetVirtualAxis(SDL_JoystickFromInstanceID(m_Id), a_Axis,
                                   Sint16(Clamp(a_Value, -1, 1) * SDL_JOYSTICK_AXIS_MAX));
    };
    set(SDL_CONTROLLER_AXIS_LEFTX, a_Deflection.x);
    set(SDL_CONTROLLER_AXIS_LEFTY, -a_Deflection.y);
}

void VirtualPad::Unplug() const
{
    // Detaching needs the present device index, so it is looked up by ID. Once the pad is gone
    // nothing matches, and another call does nothing.
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_JoystickGetDeviceInstanceID(index) == m_Id) {
            SDL_JoystickClose(SDL_JoystickFromInstanceID(m_Id));
            SDL_JoystickDetachVirtual(index);
        }
    }
}

} // namespace test
