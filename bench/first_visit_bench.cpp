#include "app/corvel_game.h"
#include "engine/render/quality_settings.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "framework/quality/qnt_quality.h"
#include "game/hub/hotspots/hot_spot.h"
#include "game/shell/transitions/loading_screen.h"
#include "game/shell/transitions/transition_manager.h"
#include "tests/play/story_scenes.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace engine;
using Corvel::SceneTransitions::LoadingScreen;
using Corvel::SceneTransitions::TransitionManager;

namespace {

using Clock = std::chrono::steady_clock;

/// The span after the start of the fade-out in which every frame counts.
constexpr double FADE_WINDOW = 1;

/// Frames at the title before the player chooses, so that the title itself has settled.
constexpr int TITLE_FRAMES = 60;

/// Gives up on a scene that never arrives, rather than hanging the benchmarks.
constexpr int FRAME_LIMIT = 6000;

struct FrameRecord {
    double start = 0; ///< Seconds since the first frame.
    double seconds = 0;
    bool covered = false; ///< The loading screen was up at the end of the frame.
    float alpha = 0;      ///< Its opacity then.
    double sim = 0;
    int level = 0; ///< The quality level at the end of the frame.
};

/// Runs frames one after the other as a player's machine does: each one is told how long the one before took.
class Player {
public:
    Player(const std::filesystem::path& a_Folder)
        : m_Engine(app::DefineGame(), {.dataFolder = a_Folder / "data", .headless = true})
    {
    }

    void Frame()
    {
        const auto start = Clock::now();
        const FrameCost cost = m_Engine.Frame(float(m_LastFrame), Engine::Drawing::Draw);
        m_LastFrame = std::chrono::duration<double>(Clock::now() - start).count();

        FrameRecord& record = m_Frames.emplace_back();
        record.start = m_Clock;
        record.sim = cost.simulation;
        record.seconds = m_LastFrame;
        record.level = QualitySettings::CurrentIndex();
        m_Clock += m_LastFrame;
        if (const auto* screen = SceneManager::FindComponent<LoadingScreen>()) {
            record.alpha = screen->GetComponent<CanvasGroup>()->Alpha();
            record.covered = record.alpha > 0;
        }
    }

    /// Until `a_Scene` is active and no transition runs.
    bool Reach(std::string_view a_Scene)
    {
        for (int i = 0; i < FRAME_LIMIT; ++i) {
            if (SceneManager::ActiveScene().Name() == a_Scene && !TransitionManager::IsCurrentlyLoadingScene() &&
                !SceneManager::FindScene(TransitionManager::LOADING_SCREEN_SCENE))
                return true;
            Frame();
        }
        return false;
    }

    void Forget() { m_Frames.clear(); }
    const std::vector<FrameRecord>& Frames() const { return m_Frames; }

private:
    Engine m_Engine;
    double m_LastFrame = 1.0 / 60;
    double m_Clock = 0;
    std::vector<FrameRecord> m_Frames;
};

/// How long the loading screen was up, in the last span in which it was.
double LoadingSeconds(const std::vector<FrameRecord>& a_Frames)
{
    double seconds = 0;
    for (std::size_t i = 0; i < a_Frames.size(); ++i) {
        if (!a_Frames[i].covered)
            continue;
        if (i > 0 && !a_Frames[i - 1].covered)
            seconds = 0;
        seconds += a_Frames[i].seconds;
    }
    return seconds;
}

/// The longest frame from the one that began the fade-out (the last to show the loading screen opaque) to a
/// second after it.
double WorstFadeFrame(const std::vector<FrameRecord>& a_Frames)
{
    std::size_t first = a_Frames.size();
    for (std::size_t i = 0; i + 1 < a_Frames.size(); ++i) {
        if (a_Frames[i].alpha >= 1 && a_Frames[i + 1].alpha < 1)
            first = i;
    }
    double worst = 0;
    for (std::size_t i = first; i < a_Frames.size() && a_Frames[i].start < a_Frames[first].start + FADE_WINDOW; ++i)
        worst = std::max(worst, a_Frames[i].seconds);
    return worst;
}

/// The longest frame of those in the span after the first.
double WorstFrameIn(const std::vector<FrameRecord>& a_Frames)
{
    double worst = 0;
    for (const FrameRecord& frame : a_Frames) {
        if (frame.start < a_Frames.front().start + FADE_WINDOW)
            worst = std::max(worst, frame.seconds);
    }
    return worst;
}

/// In milliseconds: the start, the length and the simulation's share of each frame; the loading screen's opacity, and
/// the quality level.
void PrintFrames(const std::vector<FrameRecord>& a_Frames)
{
    for (const FrameRecord& frame : a_Frames)
        std::fprintf(stderr, "%9.1f %8.1f %8.1f %.3f %d\n", frame.start * 1000, frame.seconds * 1000, frame.sim * 1000,
                     frame.alpha, frame.level);
}

/// A new player's first visit to a scene: the game started with an empty shader cache and gone on to the scene
/// through the transition stack, at 1280x720, every frame drawn. Set FIRST_VISIT_TRACE to see every frame.
void FirstVisit(benchmark::State& a_State, const char* a_Scene)
{
    const auto folder = std::filesystem::temp_directory_path() / "corvel-first-visit";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "shaders");
    // Read when the graphics device opens, which each run does anew.
    setenv("MESA_SHADER_CACHE_DIR", (folder / "shaders").c_str(), 1);
    unsetenv("MESA_SHADER_CACHE_DISABLE");
    malloc_trim(0);

    for (auto _ : a_State) {
        Player player(folder);
        bool arrived = player.Reach("Title");
        if (std::string_view(a_Scene) != "Title") {
            for (int i = 0; i < TITLE_FRAMES; ++i)
                player.Frame();
            player.Forget();
            TransitionManager::Push(a_Scene);
            arrived = arrived && player.Reach(a_Scene);
        }
        for (double after = 0; after < FADE_WINDOW; after += player.Frames().back().seconds)
            player.Frame();
        if (std::getenv("FIRST_VISIT_TRACE"))
            PrintFrames(player.Frames());
        if (!arrived)
            a_State.SkipWithError("The scene was not reached.");
        a_State.counters = {{"fade_worst_ms", WorstFadeFrame(player.Frames()) * 1000},
                            {"loading_ms", LoadingSeconds(player.Frames()) * 1000}};

        // The first passage of the story, as the boy walking into it raises it.
        if (auto* passage = SceneManager::FindComponent<Corvel::WorldSpaceTextHotspot>()) {
            player.Forget();
            passage->m_OnHotspotEnterOnce.Invoke();
            for (double after = 0; after < FADE_WINDOW; after += player.Frames().back().seconds)
                player.Frame();
            a_State.counters["passage_worst_ms"] = WorstFrameIn(player.Frames()) * 1000;
            if (std::getenv("FIRST_VISIT_TRACE")) {
                std::fprintf(stderr, "passage_worst_ms\n");
                PrintFrames(player.Frames());
            }
        }

        // Two drops of the quality level, as slow frames bring about.
        for (const char* counter : {"drop_worst_ms", "second_drop_worst_ms"}) {
            player.Forget();
            QNT::QNTQuality::DecreaseLevel();
            for (double after = 0; after < FADE_WINDOW; after += player.Frames().back().seconds)
                player.Frame();
            a_State.counters[counter] = WorstFrameIn(player.Frames()) * 1000;
            if (std::getenv("FIRST_VISIT_TRACE")) {
                std::fprintf(stderr, "%s\n", counter);
                PrintFrames(player.Frames());
            }
        }

        // Back up to the highest level, a step a second, as a machine with time to spare brings about.
        player.Forget();
        for (int step = 1; step < QualitySettings::Count(); ++step) {
            QNT::QNTQuality::IncreaseLevel();
            for (double after = 0; after < FADE_WINDOW; after += player.Frames().back().seconds)
                player.Frame();
        }
        a_State.counters["rise_worst_ms"] = std::ranges::max(player.Frames(), {}, &FrameRecord::seconds).seconds * 1000;
        if (std::getenv("FIRST_VISIT_TRACE")) {
            std::fprintf(stderr, "rise_worst_ms\n");
            PrintFrames(player.Frames());
        }
    }
    std::filesystem::remove_all(folder);
}

const bool REGISTERED = [] {
    for (const char* scene : test::STORY_SCENES) {
        benchmark::RegisterBenchmark((std::string("FirstVisit/") + scene).c_str(), FirstVisit, scene)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
