/*
 * Translates between the engine's keys and SDL's key codes by searching one table in both
 * directions. The first run that matches wins, so the order of the rows matters where a key is
 * listed twice.
 */
#include "engine/host/internal/key_codes.h"

#include <SDL.h>

namespace engine {
namespace {

/// Keys that follow each other in both numberings.
struct KeyRun {
    Key first;
    SDL_Keycode firstCode;
    int count = 1;
};

// Enter has two rows, so both SDL codes give Key::Enter, while CodeOfKey(Key::Enter) stops at the
// first and answers SDLK_RETURN.
constexpr KeyRun KEY_RUNS[] = {
    {Key::A, SDLK_a, 26},
    {Key::Digit0, SDLK_0, 10},
    {Key::F1, SDLK_F1, 12},
    {Key::Space, SDLK_SPACE},
    {Key::Enter, SDLK_RETURN},
    {Key::Enter, SDLK_KP_ENTER},
    {Key::Escape, SDLK_ESCAPE},
    {Key::Tab, SDLK_TAB},
    {Key::Backspace, SDLK_BACKSPACE},
    {Key::Delete, SDLK_DELETE},
    {Key::Home, SDLK_HOME},
    {Key::End, SDLK_END},
    {Key::PageUp, SDLK_PAGEUP},
    {Key::PageDown, SDLK_PAGEDOWN},
    {Key::Backquote, SDLK_BACKQUOTE},
    {Key::Left, SDLK_LEFT},
    {Key::Right, SDLK_RIGHT},
    {Key::Up, SDLK_UP},
    {Key::Down, SDLK_DOWN},
    {Key::LeftShift, SDLK_LSHIFT},
    {Key::RightShift, SDLK_RSHIFT},
    {Key::LeftControl, SDLK_LCTRL},
    {Key::RightControl, SDLK_RCTRL},
    {Key::LeftAlt, SDLK_LALT},
    {Key::RightAlt, SDLK_RALT},
};

} // namespace

Key KeyFromCode(std::int32_t a_Code)
{
    for (const KeyRun& run : KEY_RUNS) {
        // SDLK_c is 2 past SDLK_a, inside the run of 26, so it gives Key::C.
        if (a_Code >= run.firstCode && a_Code < run.firstCode + run.count)
            return Key(int(run.first) + a_Code - run.firstCode);
    }
    return Key::Other;
}

std::int32_t CodeOfKey(Key a_Key)
{
    for (const KeyRun& run : KEY_RUNS) {
        if (const int offset = int(a_Key) - int(run.first); offset >= 0 && offset < run.count)
            return run.firstCode + offset;
    }
    // Reached by Key::Other and Key::Count, which lie in no run.
    return SDLK_UNKNOWN;
}

} // namespace engine
