#pragma once

#include "engine/core/log.h"
#include "engine/runtime/game_definition.h"

#include <filesystem>

namespace engine {

struct RunOptions {
    std::filesystem::path dataFolder;
    std::string startScene; ///< Empty for the first of the build.
    int width = 1280;
    int height = 720;
    std::uint64_t seed = 0;
    bool headless = false;

    /// Hears the log from its first line.
    Delegate<void(const LogEntry&)> onLogged;
};

/// What a frame cost, in seconds.
struct FrameCost {
    double simulation = 0;
    double total = 0;
};

/// One run of a game, from its first scene to its quit. Only one exists at a time.
class Engine {
public:
    enum class Drawing { Skip, Draw };

    /// Opens the display and loads the first scene. Throws HostError when the machine cannot run the game.
    Engine(GameDefinition a_Game, const RunOptions& a_Options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Runs frames at the display's pace until the game quits.
    void Run();

    /// Runs one frame that stands for so much real time. Does nothing once the game has quit.
    FrameCost Frame(float a_Seconds, Drawing a_Drawing);

    /// Quits now, whatever the game says.
    void Quit();
    bool HasQuit() const { return m_HasQuit; }

private:
    void PollHost();
    void FixedStep();
    void Simulate();
    void Draw();
    void AnnounceQuit();
    void Shutdown();

    bool m_HasQuit = false;
};

} // namespace engine
