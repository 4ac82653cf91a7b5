#pragma once

#include <SDL.h>

#include <optional>

namespace engine {

/// A key's press or release as the X server sent it, before SDL made an event of it.
struct X11KeyNews {
    unsigned keycode = 0;
    bool pressed = false;
};

/// Lets SDL hand on the X server's own events beside its key events.
void ListenToX11();

/// What a window-system event says of a key, when it comes from X11 and speaks of one.
std::optional<X11KeyNews> ReadX11Key(const SDL_Event& a_Event);

} // namespace engine
