#pragma once

#include "engine/core/event.h"

#include <filesystem>
#include <string>

namespace engine {

/// The running program: who it is, where it keeps its data, and whether it is paused or quitting.
class Application {
public:
    static const std::string& ProductName();

    /// The player's data folder, which holds the preferences and the saves.
    static const std::filesystem::path& PersistentDataPath();

    /// True when there is no window and no sound device is to be opened.
    static bool IsHeadless();

    /// Asks to quit at the end of this frame.
    static void Quit();

    /// Takes the request back; also possible from a quit callback.
    static void CancelQuit();

    /// True from the quit callbacks on.
    static bool IsQuitting();

    /// Raised at quit, after the components' `OnApplicationQuit`.
    static Event<>& OnQuitting();

    /// True while the window is minimised and the game does not run in the background.
    static bool IsPaused();

    static bool RunInBackground();
    static void SetRunInBackground(bool a_Run);

    /// Frames a second to pace the window at; 0 or less follows the display.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int a_Rate);

private:
    friend class Engine;

    struct State {
        std::string productName;
        std::filesystem::path dataPath;
        Event<> onQuitting;
        int targetFrameRate = -1;
        bool headless = true;
        bool quitRequested = false;
        bool quitting = false;
        bool focused = true;
        bool paused = false;
        bool runInBackground = false;
    };

    static State& GetState();
};

} // namespace engine
