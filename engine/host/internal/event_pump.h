#pragma once

#include "engine/input/controller.h"

#include <SDL.h>

#include <deque>
#include <map>

namespace engine {

/// Turns SDL's events into the state of the window and the devices.
///
/// An event that would hide a change made earlier in the same frame (the release of a quick tap, the
/// move after a press) waits for the next frame, with all that came after it. Every tap of a key is a
/// press of its own, and a pointer that only lies in the window as it opens has not moved.
class EventPump {
public:
    struct WindowState {
        bool closeRequested = false;
        bool focused = true;
        bool minimised = false;
    };

    EventPump();
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;
    ~EventPump();

    WindowState Poll();

private:
    struct Pad {
        SDL_GameController* device = nullptr;
        Ref<Controller> controller;
    };

    /// Adds an event to those waiting, as the release and the press that it stands for.
    void Queue(const SDL_Event& a_Event);

    // Each answers false to leave its event for the next frame.
    bool Apply(const SDL_Event& a_Event);
    bool ApplyKey(const SDL_KeyboardEvent& a_Event);
    bool ApplyMouseMove(int a_X, int a_Y);
    bool ApplyMouseButton(const SDL_MouseButtonEvent& a_Event);
    bool ApplyFinger(const SDL_TouchFingerEvent& a_Event);
    bool ApplyPadButton(const SDL_ControllerButtonEvent& a_Event);
    void ApplyPadAxis(const SDL_ControllerAxisEvent& a_Event);
    void ApplyWindow(const SDL_WindowEvent& a_Event);
    void AddPad(int a_DeviceIndex);
    void RemovePad(SDL_JoystickID a_Id);

    std::deque<SDL_Event> m_Waiting;
    std::map<SDL_JoystickID, Pad> m_Pads;
    std::map<SDL_FingerID, int> m_FingerIds;
    unsigned m_ReleasedKeycode = 0;     ///< The X server's key that went up last, until a key goes down.
    bool m_PressFollowsRelease = false; ///< The X server's last press came straight after the release of its key.
    bool m_MouseIsEntering = false;
    WindowState m_Window;
};

} // namespace engine
