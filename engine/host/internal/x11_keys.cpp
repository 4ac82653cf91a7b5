/*
 * Switches on SDL's raw window-system events and picks X11 key presses and releases out of them.
 */
#include "engine/host/internal/x11_keys.h"

// Xlib's names are macros, so they stay in this file.
#include <SDL_syswm.h>

namespace engine {

// SDL leaves these events off by default.
void ListenToX11() { SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE); }

std::optional<X11KeyNews> ReadX11Key(const SDL_Event& a_Event)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    if (a_Event.type != SDL_SYSWMEVENT || !a_Event.syswm.msg || a_Event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    // The message is a union, so x11 may be read only once the subsystem is known to be X11.
    const XEvent& event = a_Event.syswm.msg->msg.x11.event;
    if (event.type != KeyPress && event.type != KeyRelease)
        return std::nullopt;
    return X11KeyNews{.keycode = event.xkey.keycode, .pressed = event.type == KeyPress};
#else
    (void)a_Event;
    return std::nullopt;
#endif
}

} // namespace engine
