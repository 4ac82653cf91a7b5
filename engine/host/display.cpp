/*
 * Starts SDL, owns the window with its OpenGL ES context, and converts between window points and
 * pixels. Open comes first; it makes the context at once for a visible display, while a headless
 * one waits for EnsureContext. Sizes are held in pixels and change only in OnResized, which takes
 * them from a visible window itself and from its arguments otherwise.
 */
#include "engine/host/display.h"

#include <SDL.h>
#include <fmt/core.h>

#include <string_view>

namespace engine {

void Display::Open(const std::string& a_Title, int a_Width, int a_Height, bool a_Headless)
{
    m_Title = a_Title;
    m_Headless = a_Headless;
    // No window exists yet, so this just stores the requested size, which EnsureContext uses to
    // create one.
    OnResized(a_Width, a_Height);

    // Fingers and the mouse are kept apart; the input layer joins them into one pointer itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (a_Headless) {
        // The override priority beats a driver chosen through the environment, which an ordinary
        // hint would yield to.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
    } else if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
        // There can be no Wayland then, and its library would complain on the terminal if it were tried.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
    }

    // With no display, SDL may fall back on a driver that shows nothing.
    const bool started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) == 0;
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    if (!started || (!a_Headless && (driver == "offscreen" || driver == "dummy")))
        throw HostError("There is no display to open a window on; start the game from a desktop, or with --headless.");
    if (!a_Headless)
        EnsureContext();
}

Display::~Display()
{
    // The context goes before its window, and both before SDL shuts down. Any of them may be
    // missing if Open failed or never ran.
    if (m_Context)
        SDL_GL_DeleteContext(m_Context);
    if (m_Window)
        SDL_DestroyWindow(m_Window);
    SDL_Quit();
}

void Display::EnsureContext()
{
    if (m_Context)
        return;
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    const Uint32 flags = m_Headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // A window left by an attempt that failed to get a context is used again.
    if (!m_Window) {
        m_Window = SDL_CreateWindow(m_Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, m_Width, m_Height,
                                    SDL_WINDOW_OPENGL | flags);
    }
    m_Context = m_Window ? SDL_GL_CreateContext(m_Window) : nullptr;
    if (!m_Context)
        throw HostError(
            fmt::format("The game needs OpenGL ES 3.0, which this machine does not offer ({}).", SDL_GetError()));
    if (!m_Headless) {
        SDL_GL_SetSwapInterval(1);
        // On a high-density screen the drawable has more pixels than the size asked for, so the
        // real size and the scale are read back now that the window exists.
        OnResized(m_Width, m_Height);
    }
}

std::optional<Display::SharedContext> Display::CreateSharedContext()
{
    if (!m_Context)
        return std::nullopt;
    SharedContext shared;
    shared.window = SDL_CreateWindow("", 0, 0, 8, 8, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    // Sharing is with whatever context is current on the calling thread, so call this where the
    // main context is current. The attribute is global and is reset at once, so that later
    // contexts do not share by accident.
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    shared.context = shared.window ? SDL_GL_CreateContext(shared.window) : nullptr;
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    // Making a context makes it current.
    SDL_GL_MakeCurrent(m_Window, m_Context);
    if (!shared.context) {
        // Destroy accepts a half-made pair, so the window is freed even when only the context
        // failed.
        Destroy(shared);
        return std::nullopt;
    }
    return shared;
}

bool Display::MakeCurrent(const SharedContext& a_Shared)
{
    return SDL_GL_MakeCurrent(a_Shared.window, a_Shared.context) == 0;
}

void Display::LeaveThread()
{
    // A context must be released by the thread that holds it before another thread may destroy it.
    SDL_GL_MakeCurrent(nullptr, nullptr);
    SDL_TLSCleanup();
}

void Display::Destroy(const SharedContext& a_Shared)
{
    if (a_Shared.context)
        SDL_GL_DeleteContext(a_Shared.context);
    if (a_Shared.window)
        SDL_DestroyWindow(a_Shared.window);
}

void Display::Present()
{
    if (!m_Headless)
        SDL_GL_SwapWindow(m_Window);
}

int Display::RefreshRate() const
{
    SDL_DisplayMode mode{};
    if (!m_Headless)
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_Window), &mode);
    // A headless display leaves the mode zeroed, as does a failed query, and a screen may report 0
    // for an unknown rate; all of these give 60.
    return mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

Vector2 Display::ToScreen(Vector2 a_WindowPoint) const
{
    // With 2 pixels per point and a height of 1200, the point (100, 50) becomes (200, 1100).
    return {a_WindowPoint.x * m_PixelsPerPoint, float(m_Height) - a_WindowPoint.y * m_PixelsPerPoint};
}

void Display::SetResolution(int a_Width, int a_Height)
{
    if (!m_Headless) {
        // The arguments are pixels but SDL sizes windows in points. The stored size follows only
        // when the resize event arrives.
        SDL_SetWindowSize(m_Window, int(float(a_Width) / m_PixelsPerPoint), int(float(a_Height) / m_PixelsPerPoint));
        return;
    }
    // A hidden window is not resized, so this posts the event that a real resize would cause. The
    // size thus changes in the event pump, at the same stage as for a visible window.
    SDL_Event event{
        .window = {
            .type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_SIZE_CHANGED, .data1 = a_Width, .data2 = a_Height}};
    SDL_PushEvent(&event);
}

void Display::SetFullScreen(bool a_FullScreen)
{
    if (!m_Headless)
        SDL_SetWindowFullscreen(m_Window, a_FullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// SDL's desktop full-screen flag includes the plain full-screen bit, so this test recognises it.
bool Display::IsFullScreen() const { return !m_Headless && (SDL_GetWindowFlags(m_Window) & SDL_WINDOW_FULLSCREEN); }

void Display::OnResized(int a_Width, int a_Height)
{
    if (m_Window && !m_Headless) {
        int points = 0;
        SDL_GetWindowSize(m_Window, &points, nullptr);
        SDL_GL_GetDrawableSize(m_Window, &a_Width, &a_Height);
        // A drawable 2880 pixels wide in a window of 1440 points gives 2. The fallback of 1 avoids
        // a zero scale, by which SetResolution would divide.
        m_PixelsPerPoint = a_Width > 0 && points > 0 ? float(a_Width) / float(points) : 1;
    }
    // At least 1 each way, so that code dividing by the size never meets a zero.
    m_Width = std::max(a_Width, 1);
    m_Height = std::max(a_Height, 1);
}

} // namespace engine

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded. Once it is unloaded, the leak checker takes what its globals held for our leaks.
extern "C" int dlclose(void*) noexcept { return 0; }
#endif
