/*
 * Takes the program from the game's definition to an exit status. The command line is parsed
 * against the definition's scenes, and StartIn has to change the definition before it is moved
 * into the engine. After that either the engine runs by itself, or RunFrames draws a counted
 * number of frames and reports what they cost.
 */
#include "app/corvel_game.h"
#include "app/launch_options.h"
#include "app/startup_hooks.h"
#include "engine/core/time.h"
#include "engine/core/unicode.h"
#include "engine/render/rendering.h"
#include "engine/render/texture.h"

#include <algorithm>

using namespace engine;

namespace {

/// The terminal gets what needs attention. Warnings about objects concern only a developer, whom `--scene` gives away.
void PrintProblem(const LogEntry& a_Entry, bool a_ForDeveloper)
{
    if (a_Entry.IsFailure())
        fmt::print(stderr, "error: {}\n", a_Entry.text);
    else if (a_Entry.type == LogType::Warning && (a_ForDeveloper || !a_Entry.context))
        fmt::print(stderr, "warning: {}\n", a_Entry.text);
}

double MedianMilliseconds(std::vector<FrameCost> a_Costs, double FrameCost::*a_Part)
{
    // Sorts its own copy, so the caller's frames stay in order. Of 4 costs it takes the third.
    std::ranges::sort(a_Costs, {}, a_Part);
    return a_Costs[a_Costs.size() / 2].*a_Part * 1000;
}

int RunFrames(Engine& a_Engine, const app::LaunchOptions& a_Options)
{
    std::vector<FrameCost> costs;
    // The game may quit early; the report then gives the number of frames that really ran.
    while (std::ssize(costs) < *a_Options.frames && !a_Engine.HasQuit())
        costs.push_back(a_Engine.Frame(Time::FIXED_DELTA, Engine::Drawing::Draw));
    if (const auto picture = a_Options.screenshot.empty() ? nullptr : ScreenCapture::ReadScreen())
        picture->SavePng(a_Options.screenshot);
    // Quitting comes before the report, so that a failure logged meanwhile still counts in errors
    // and in the exit status.
    a_Engine.Quit();

    fmt::print("frames={} sim_ms={:.3f} frame_ms={:.3f} errors={}\n", costs.size(),
               MedianMilliseconds(costs, &FrameCost::simulation), MedianMilliseconds(costs, &FrameCost::total),
               Log::FailureCount());
    return Log::FailureCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int a_Count, char** a_Arguments)
try {
    GameDefinition game = app::DefineGame();
    auto parsed = app::ParseCommandLine(a_Count, a_Arguments, game);
    if (const int* status = std::get_if<int>(&parsed))
        return *status;

    auto& options = std::get<app::LaunchOptions>(parsed);
    app::StartIn(game, options.run.startScene);
    // The callback refers to options, which is declared before the engine and therefore outlives
    // it.
    options.run.onLogged = [&](const LogEntry& a_Entry) { PrintProblem(a_Entry, !options.run.startScene.empty()); };
    Engine engine(std::move(game), options.run);
    if (options.frames)
        return RunFrames(engine, options);
    engine.Run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "corvel: {}\n", Excerpt(error.what(), 200));
    return EXIT_FAILURE;
}
