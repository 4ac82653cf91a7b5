#pragma once

#include "engine/math/vector.h"

#include <optional>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace engine {

/// The machine cannot run the game. The text is one sentence for the player.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The window and its OpenGL ES 3.0 context. A service (`Service<Display>()`) that outlives all others.
///
/// A headless display has only a size until something asks for the context. Its window is never shown
/// or resized, so the picture has to be drawn into a render target.
class Display {
public:
    Display() = default;
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    /// Throws HostError.
    void Open(const std::string& a_Title, int a_Width, int a_Height, bool a_Headless);

    /// Makes the context if there is none yet; it stays current for the run. Throws HostError.
    void EnsureContext();
    bool HasContext() const { return m_Context != nullptr; }
    bool IsHeadless() const { return m_Headless; }

    /// A context that shares the objects of this one, with a hidden window of its own, for another thread to make
    /// current. Only once the context exists; none where the device cannot make one.
    struct SharedContext {
        SDL_Window* window = nullptr;
        void* context = nullptr;
    };
    std::optional<SharedContext> CreateSharedContext();
    /// On the thread that uses it; false when it cannot be made current.
    static bool MakeCurrent(const SharedContext& a_Shared);
    /// Once no thread has it current.
    static void Destroy(const SharedContext& a_Shared);
    /// Last on a thread of the game's own that has used a shared context: frees what the window library kept for it.
    static void LeaveThread();

    /// Shows what has been drawn into the window's framebuffer.
    void Present();

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    int RefreshRate() const;

    /// From the window's points, origin top left, to screen pixels, origin bottom left.
    Vector2 ToScreen(Vector2 a_WindowPoint) const;

    void SetResolution(int a_Width, int a_Height);
    void SetFullScreen(bool a_FullScreen);
    bool IsFullScreen() const;
    void OnResized(int a_Width, int a_Height);

private:
    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    std::string m_Title;
    int m_Width = 1, m_Height = 1;
    float m_PixelsPerPoint = 1;
    bool m_Headless = true;
};

} // namespace engine
