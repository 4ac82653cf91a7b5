/*
 * Measures the game as it is played. PlayScene reaches a scene from the title, presses keys
 * through Play and times drawn frames, while ReadPointer times one pointer query in a scene
 * already under way. Both wipe the data folder first, so that no progress from an earlier run
 * changes what is measured. Frames advance by a fixed step, so the frame number alone decides
 * which keys are down, however fast the machine is.
 */
#include "app/corvel_game.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene_manager.h"
#include "game/minigames/pointer_steering.h"
#include "game/shell/transitions/transition_manager.h"
#include "tests/play/story_scenes.h"
#include "tests/support/virtual_input.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>

using namespace engine;
using Corvel::SceneTransitions::TransitionManager;

namespace {

// At 1/60 s a frame, this is 7 s of play before anything is timed.
constexpr int LEAD_IN_FRAMES = 420;
// Two whole rounds of the 120-frame key pattern, so that each part of it weighs equally.
constexpr int MEASURED_FRAMES = 240;

/// Keys that keep something going on in every scene: walking, dismissing, throwing, digging, diving, steering.
void Play(std::string_view a_Scene, int a_Frame)
{
    if (a_Scene == "Title")
        return;
    const bool inHub = a_Scene.starts_with("Hub");
    const int beat = a_Frame % 120;
    // Outside the hub, Right and Left are held for 25 frames each in every 120, so the pushes
    // balance out. Frame 430, for example, is beat 70 and holds Left.
    test::SetKey(Key::Right, inHub || beat < 25);
    test::SetKey(Key::Left, !inHub && beat >= 60 && beat < 85);
    test::SetKey(Key::Down, !inHub && a_Scene != "Eternal" && beat < 100);
    // Down for 20 frames and up for 20. In the hub it stops at frame 240, well before the timed
    // frames begin at 420.
    test::SetKey(Key::Space, a_Frame % 40 < 20 && (!inHub || a_Frame < 240));
    // Held for a single frame: the call for frame 1 releases it again.
    test::SetKey(Key::Tab, a_Scene == "Swimming" && a_Frame == 0);
}

double Milliseconds(std::vector<FrameCost> a_Costs, double FrameCost::*a_Part, double a_Percentile)
{
    std::ranges::sort(a_Costs, {}, a_Part);
    // The position is rounded down: of 240 sorted costs, the 50th percentile is at index 119 and
    // the 99th at 236.
    return a_Costs[std::size_t(double(a_Costs.size() - 1) * a_Percentile / 100)].*a_Part * 1000;
}

double ResidentMegabytes()
{
    double pages = 0;
    // The file's second number is the resident size in pages; reading twice into the same variable
    // drops the first, the total size.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * double(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// A scene in mid-play at 1280x720 and the quality that the game starts with, reached from the title.
void PlayScene(benchmark::State& a_State, const char* a_Scene)
{
    const auto folder = std::filesystem::temp_directory_path() / "corvel-bench";
    std::filesystem::remove_all(folder);
    // Hands memory freed by earlier benchmarks back to the system, so that it does not swell this
    // scene's resident_mb.
    malloc_trim(0);
    Engine engine(app::DefineGame(), {.dataFolder = folder, .headless = true});
    const auto reach = [&](std::string_view a_Name) {
        double longestFrame = 0;
        // The name alone is not enough: the scene counts as reached only when no transition is
        // running either.
        while (SceneManager::ActiveScene().Name() != a_Name || TransitionManager::IsCurrentlyLoadingScene())
            longestFrame = std::max(longestFrame, engine.Frame(Time::FIXED_DELTA, Engine::Drawing::Skip).total);
        return longestFrame;
    };
    reach("Title");
    TransitionManager::PopAndPush(a_Scene);
    // The longest single frame on the way from the title, not the whole time it took. It is
    // reported as build_ms.
    const double building = reach(a_Scene);

    int frame = 0;
    for (; frame < LEAD_IN_FRAMES; ++frame) {
        Play(a_Scene, frame);
        // Drawing only every 30th frame keeps the lead-in short, yet 14 frames are drawn before
        // the timing starts, the last of them frame 419.
        engine.Frame(Time::FIXED_DELTA, frame % 30 == 29 ? Engine::Drawing::Draw : Engine::Drawing::Skip);
    }
    std::vector<FrameCost> costs;
    for (auto _ : a_State) {
        // The frame number carries on from the lead-in, so the key pattern is not broken.
        Play(a_Scene, frame++);
        costs.push_back(engine.Frame(Time::FIXED_DELTA, Engine::Drawing::Draw));
    }
    a_State.counters = {{"sim_ms", Milliseconds(costs, &FrameCost::simulation, 50)},
                        {"sim_p99_ms", Milliseconds(costs, &FrameCost::simulation, 99)},
                        {"frame_ms", Milliseconds(costs, &FrameCost::total, 50)},
                        {"build_ms", building * 1000},
                        {"triangles", Rendering::LastFrameStats().triangles},
                        {"resident_mb", ResidentMegabytes()}};
}

/// What reading the pointer costs a pastime that steers by it, once a frame: the free flight in mid-play, with the
/// pointer over the sky and then over its help button, against the cost of that scene's whole frame.
void ReadPointer(benchmark::State& a_State, Vector2 a_Pointer)
{
    const auto folder = std::filesystem::temp_directory_path() / "corvel-bench";
    std::filesystem::remove_all(folder);
    Engine engine(app::DefineGame(), {.dataFolder = folder, .headless = true});
    while (SceneManager::ActiveScene().Name() != "Title" || TransitionManager::IsCurrentlyLoadingScene())
        engine.Frame(Time::FIXED_DELTA, Engine::Drawing::Skip);
    TransitionManager::PopAndPush("Eternal");
    while (SceneManager::ActiveScene().Name() != "Eternal" || TransitionManager::IsCurrentlyLoadingScene())
        engine.Frame(Time::FIXED_DELTA, Engine::Drawing::Skip);
    test::MoveMouse(a_Pointer);
    for (int frame = 0; frame < LEAD_IN_FRAMES; ++frame)
        engine.Frame(Time::FIXED_DELTA, Engine::Drawing::Skip);
    // Fetched after the scene has been reached, so that it is this scene's main camera and not the
    // title's.
    const Camera& camera = *Camera::Main();
    // No frame runs in this loop, so each query meets the same scene and pointer.
    for (auto _ : a_State)
        benchmark::DoNotOptimize(Corvel::PointerSteering::PointerDeflection(camera));
    // Whole frames for comparison, run after the timed loop and so not part of its time. The query
    // is shown in microseconds and frame_ms in milliseconds: 20 against 10 would be 0.2 % of a
    // frame.
    std::vector<FrameCost> costs;
    for (int frame = 0; frame < MEASURED_FRAMES; ++frame)
        costs.push_back(engine.Frame(Time::FIXED_DELTA, Engine::Drawing::Draw));
    a_State.counters = {{"frame_ms", Milliseconds(costs, &FrameCost::total, 50)}};
}

const bool REGISTERED = [] {
    benchmark::RegisterBenchmark("ReadPointer/Sky", ReadPointer, Vector2{900, 300})->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("ReadPointer/HelpButton", ReadPointer, Vector2{1224, 664})
        ->Unit(benchmark::kMicrosecond);
    for (const char* scene : test::STORY_SCENES) {
        // The fixed count makes one iteration one frame and spares the library's search for a
        // count, in which each attempt would have to reach the scene anew.
        benchmark::RegisterBenchmark((std::string("Story/") + scene).c_str(), PlayScene, scene)
            ->Iterations(MEASURED_FRAMES)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
