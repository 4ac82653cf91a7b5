/*
 * Moves SDL's events into the run's Devices and the pads' controllers, letting each button change
 * at most once per frame. Poll first marks the start of a frame, then drains SDL into m_Waiting,
 * then applies events in order until one has to wait. An Apply method that returns false has met a
 * second change too early; its event stays in front and is tried again next frame, so a press and
 * release that arrive together are still seen as two frames. Events behind it wait too, which
 * keeps their order.
 */
#include "engine/host/internal/event_pump.h"

#include "engine/core/per_run.h"
#include "engine/host/display.h"
#include "engine/host/internal/key_codes.h"
#include "engine/host/internal/x11_keys.h"
#include "engine/host/screen.h"
#include "engine/input/internal/devices.h"

namespace engine {
namespace {

// ApplyPadButton uses SDL's button number directly as an index into m_Buttons, so the two
// numberings must agree.
static_assert(int(PadButton::Right) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "Pad buttons are numbered as SDL's.");

/// False when the button has already changed in this frame.
bool TrySet(ButtonState& a_Button, bool a_Held)
{
    // A button already in the wanted state passes, as with a key's repeats. For a press and
    // release in one frame, the press is applied and the release is refused until the next.
    if (a_Button.held != a_Held && a_Button.Changed())
        return false;
    a_Button.held = a_Held;
    return true;
}

void RefreshPointer(Devices& a_Devices)
{
    // The left button and a finger hold the same pointer, so letting go of one does not release it
    // while the other is still down.
    a_Devices.pointer.held =
        a_Devices.mouseButtons[std::size_t(MouseButton::Left)].held || a_Devices.pointerFinger >= 0;
}

int FreeFingerId(const std::vector<Touch>& a_Touches)
{
    int id = 0;
    // Finds the lowest free number: with touches 0 and 2 in the list, the new one gets 1.
    while (std::ranges::count(a_Touches, id, &Touch::fingerId) > 0)
        ++id;
    return id;
}

} // namespace

EventPump::~EventPump()
{
    for (const auto& [id, pad] : m_Pads)
        SDL_GameControllerClose(pad.device);
}

EventPump::WindowState EventPump::Poll()
{
    // Has to come before any event is applied, because a change is judged against the state at the
    // start of the frame.
    Service<Devices>().BeginFrame();
    for (const auto& [id, pad] : m_Pads) {
        // Pad buttons live in their controllers rather than in Devices, so their previous state is
        // carried over here.
        for (ButtonState& button : pad.controller->m_Buttons)
            button.wasHeld = button.held;
    }
    // A close request lasts for one frame, whereas focus and minimising persist until an event
    // changes them.
    m_Window.closeRequested = false;

    for (SDL_Event event; SDL_PollEvent(&event);) {
        // A device index is good only until the next device comes or goes, so this one cannot wait.
        if (event.type == SDL_CONTROLLERDEVICEADDED)
            AddPad(event.cdevice.which);
        else
            Queue(event);
    }
    while (!m_Waiting.empty() && Apply(m_Waiting.front()))
        m_Waiting.pop_front();
    return m_Window;
}

EventPump::EventPump() { ListenToX11(); }

void EventPump::Queue(const SDL_Event& a_Event)
{
    if (a_Event.type == SDL_SYSWMEVENT) {
        // On X11, SDL takes a release that a press of the same key follows within a few milliseconds for the
        // key's own repeat, so quick taps arrive as one press that repeats. The X server, which sends no release
        // while a key is held, tells the two apart: a press straight after a release of that key is a new tap.
        if (const auto news = ReadX11Key(a_Event)) {
            // Every press clears the remembered release, so only the very next press can match it.
            // Releasing A, pressing B and then pressing A does not count as a new tap of A.
            if (news->pressed)
                m_PressFollowsRelease = std::exchange(m_ReleasedKeycode, 0) == news->keycode;
            else
                m_ReleasedKeycode = news->keycode;
        }
        return;
    }
    if (a_Event.type != SDL_KEYDOWN && a_Event.type != SDL_KEYUP) {
        m_Waiting.push_back(a_Event);
        return;
    }
    // The first key event after the X11 press uses up the flag, whatever it is, so the flag cannot
    // leak to a later repeat.
    if (std::exchange(m_PressFollowsRelease, false) && a_Event.type == SDL_KEYDOWN && a_Event.key.repeat) {
        // The false repeat becomes a release and a press. For a key held since an earlier frame,
        // the release is applied in this frame and the press in the next, so the game sees a
        // second tap.
        SDL_Event release = a_Event;
        release.type = SDL_KEYUP;
        release.key.state = SDL_RELEASED;
        release.key.repeat = 0;
        m_Waiting.push_back(release);
        SDL_Event press = a_Event;
        press.key.repeat = 0;
        m_Waiting.push_back(press);
        return;
    }
    m_Waiting.push_back(a_Event);
}

bool EventPump::Apply(const SDL_Event& a_Event)
{
    switch (a_Event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return ApplyKey(a_Event.key);
    case SDL_MOUSEMOTION: return ApplyMouseMove(a_Event.motion.x, a_Event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return ApplyMouseButton(a_Event.button);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return ApplyFinger(a_Event.tfinger);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: return ApplyPadButton(a_Event.cbutton);
    case SDL_CONTROLLERAXISMOTION: ApplyPadAxis(a_Event.caxis); break;
    case SDL_CONTROLLERDEVICEREMOVED: RemovePad(a_Event.cdevice.which); break;
    case SDL_MOUSEWHEEL: Service<Devices>().wheel += {a_Event.wheel.preciseX, a_Event.wheel.preciseY}; break;
    case SDL_TEXTINPUT: Service<Devices>().typedText += a_Event.text.text; break;
    case SDL_WINDOWEVENT: ApplyWindow(a_Event.window); break;
    case SDL_QUIT: m_Window.closeRequested = true; break; // Also SIGINT and SIGTERM.
    }
    // Events without a case count as done; returning false for them would block the queue for
    // good.
    return true;
}

bool EventPump::ApplyKey(const SDL_KeyboardEvent& a_Event)
{
    const Key key = KeyFromCode(a_Event.keysym.sym);
    const bool down = a_Event.type == SDL_KEYDOWN;
    if (key == Key::F11) {
        // Repeats are ignored, or holding the key would keep switching the mode back and forth.
        if (down && !a_Event.repeat)
            Service<Display>().SetFullScreen(!Screen::IsFullScreen());
        return true;
    }
    Devices& devices = Service<Devices>();
    if (a_Event.repeat)
        devices.repeatingKeys.set(std::size_t(key));
    return TrySet(devices.keys[std::size_t(key)], down);
}

bool EventPump::ApplyMouseMove(int a_X, int a_Y)
{
    Devices& devices = Service<Devices>();
    const Vector2 position = Service<Display>().ToScreen({float(a_X), float(a_Y)});
    // Once the pointer has gone down or up in this frame, a move to another place waits, so the
    // frame shows the click where it happened. An unchanged position passes, which lets further
    // button events at that spot through.
    if (position != devices.pointerPosition && devices.pointer.Changed())
        return false;

    // Where the pointer lies as it comes into the window is news, not a move: a window that opens under a
    // resting mouse is told where it is, and nobody has touched the mouse.
    if (std::exchange(m_MouseIsEntering, false))
        devices.previousPointerPosition += position - devices.pointerPosition;
    devices.pointerPosition = position;
    devices.pointerIsFinger = false;
    return true;
}

bool EventPump::ApplyMouseButton(const SDL_MouseButtonEvent& a_Event)
{
    // SDL numbers left, middle and right as 1, 2 and 3; higher numbers are extra buttons and are
    // dropped.
    if (a_Event.button > SDL_BUTTON_RIGHT)
        return true;
    const MouseButton button = a_Event.button == SDL_BUTTON_LEFT    ? MouseButton::Left
                               : a_Event.button == SDL_BUTTON_RIGHT ? MouseButton::Right
                                                                    : MouseButton::Middle;
    Devices& devices = Service<Devices>();
    // The move goes first so that the click lands at its own position. If only the button has to
    // wait, the retry finds the pointer already there.
    if (!ApplyMouseMove(a_Event.x, a_Event.y) ||
        !TrySet(devices.mouseButtons[std::size_t(button)], a_Event.type == SDL_MOUSEBUTTONDOWN))
        return false;
    RefreshPointer(devices);
    return true;
}

bool EventPump::ApplyFinger(const SDL_TouchFingerEvent& a_Event)
{
    Devices& devices = Service<Devices>();
    // SDL gives fingers as fractions of the window from the top left, while the screen counts from
    // the bottom: a y of 0.25 becomes 0.75 of the height.
    const Vector2 position = Scale({a_Event.x, 1 - a_Event.y}, Screen::Size());
    const auto known = m_FingerIds.find(a_Event.fingerId);
    int id = 0;
    if (known == m_FingerIds.end()) {
        // A move or release of a finger whose landing was never recorded has no touch to update.
        if (a_Event.type != SDL_FINGERDOWN)
            return true;
        // A new finger waits for the next frame if the pointer was released in this one; otherwise
        // the pointer would be held again and the release lost.
        if (devices.pointer.WentUp())
            return false;
        id = m_FingerIds[a_Event.fingerId] = FreeFingerId(devices.touches);
        devices.touches.push_back({.fingerId = id, .position = position});
        // The first finger drives the pointer and later ones are touches only. When it lifts, a
        // finger already down does not take over; the next to land does.
        if (devices.pointerFinger < 0)
            devices.pointerFinger = id;
    } else {
        id = known->second;
        // Relies on every number in m_FingerIds having its touch in the list, so a touch must not
        // be removed before it is over.
        Touch& touch = *std::ranges::find(devices.touches, id, &Touch::fingerId);
        // Nothing may alter a touch in the frame it began, or a quick tap would go straight to its
        // end without its start being seen.
        if (touch.phase == TouchPhase::Began)
            return false;
        // Several moves in one frame add up, while the position keeps the latest.
        touch.deltaPosition += position - std::exchange(touch.position, position);
        touch.phase = a_Event.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
        if (touch.IsOver())
            m_FingerIds.erase(known);
    }

    if (id == devices.pointerFinger) {
        devices.pointerPosition = position;
        devices.pointerIsFinger = true;
        if (a_Event.type == SDL_FINGERUP)
            devices.pointerFinger = -1;
        RefreshPointer(devices);
    }
    return true;
}

bool EventPump::ApplyPadButton(const SDL_ControllerButtonEvent& a_Event)
{
    const auto pad = m_Pads.find(a_Event.which);
    // An unknown pad or button counts as done, so it cannot hold up the queue; only a second
    // change of a known button waits.
    return pad == m_Pads.end() || a_Event.button >= int(PadButton::Count) ||
           TrySet(pad->second.controller->m_Buttons[a_Event.button], a_Event.state == SDL_PRESSED);
}

void EventPump::ApplyPadAxis(const SDL_ControllerAxisEvent& a_Event)
{
    const auto pad = m_Pads.find(a_Event.which);
    if (pad == m_Pads.end())
        return;
    auto& axes = pad->second.controller->m_Axes;
    // SDL's axes run from -32768 to 32767, so the lowest value divides to slightly below -1 and is
    // clamped.
    const float value = Clamp(float(a_Event.value) / SDL_JOYSTICK_AXIS_MAX, -1, 1);
    if (a_Event.axis == SDL_CONTROLLER_AXIS_LEFTX)
        axes[std::size_t(PadAxis::LeftX)] = value;
    else if (a_Event.axis == SDL_CONTROLLER_AXIS_LEFTY)
        axes[std::size_t(PadAxis::LeftY)] = -value;
}

void EventPump::ApplyWindow(const SDL_WindowEvent& a_Event)
{
    switch (a_Event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: Service<Display>().OnResized(a_Event.data1, a_Event.data2); break;
    case SDL_WINDOWEVENT_ENTER: m_MouseIsEntering = true; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: m_Window.focused = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: m_Window.focused = false; break;
    case SDL_WINDOWEVENT_MINIMIZED: m_Window.minimised = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: m_Window.minimised = false; break;
    }
}

void EventPump::AddPad(int a_DeviceIndex)
{
    // A headless run must not depend on what happens to be plugged into the machine.
    if (Service<Display>().IsHeadless() && !SDL_JoystickIsVirtual(a_DeviceIndex))
        return;
    // The instance id stays with the device while it is connected, and later events name the pad
    // by it, so it is the map's key.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(a_DeviceIndex);
    // A pad reported twice is not opened again, which would replace its entry and lose the first
    // handle.
    SDL_GameController* device = m_Pads.contains(id) ? nullptr : SDL_GameControllerOpen(a_DeviceIndex);
    if (!device)
        return;
    const char* name = SDL_GameControllerName(device);
    m_Pads[id] = {device, InputMapping::Connect(name ? name : "Gamepad")};
}

void EventPump::RemovePad(SDL_JoystickID a_Id)
{
    // Extracting takes the entry out of the map but keeps it alive for both calls below. An
    // unknown id, such as a pad that AddPad turned away, gives an empty node and nothing happens.
    if (const auto pad = m_Pads.extract(a_Id)) {
        InputMapping::Disconnect(*pad.mapped().controller);
        SDL_GameControllerClose(pad.mapped().device);
    }
}

} // namespace engine
