#include "engine/host/internal/key_codes.h"
#include "tests/support/virtual_input.h"

// Xlib's names are macros and clash with ours, so they stay in this file.
#include <SDL.h>
#include <SDL_syswm.h>

using namespace engine;

namespace test {

void TapAgainAtOnce(Key a_Key)
{
    // What the X server sends, beside SDL's one event for both: the release, then the press.
    const auto xKey = [a_Key](int a_Type) {
        SDL_SysWMmsg message{.subsystem = SDL_SYSWM_X11};
        SDL_VERSION(&message.version);
        message.msg.x11.event.xkey.type = a_Type;
        message.msg.x11.event.xkey.keycode = unsigned(CodeOfKey(a_Key));
        SDL_Event event{.syswm = {.type = SDL_SYSWMEVENT, .msg = &message}};
        SDL_PushEvent(&event);
    };
    xKey(KeyRelease);
    xKey(KeyPress);
    RepeatKey(a_Key);
}

} // namespace test
