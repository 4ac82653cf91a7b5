#include "content/sound/ambience.h"
#include "content/sound/effects.h"
#include "content/sound/music.h"
#include "engine/audio/internal/sound_device.h"
#include "engine/runtime/engine.h"

#include <benchmark/benchmark.h>

#include <chrono>

using namespace engine;
using namespace content;

namespace {

/// Every clip of the game, not yet made. Each needs a run of its own, so that nothing is left in the cache.
std::vector<std::shared_ptr<AudioClip>> EveryClip()
{
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (int ambience = 0; ambience < int(Ambience::Count); ++ambience)
        clips.push_back(AmbienceClip(Ambience(ambience)));
    for (int music = 0; music < int(Music::Count); ++music)
        clips.push_back(MusicClip(Music(music)));
    for (int effect = 0; effect < int(Effect::Count); ++effect)
        std::ranges::copy(EffectTakes(Effect(effect)), std::back_inserter(clips));
    return clips;
}

Engine EmptyRun()
{
    return Engine({.scenes = {{"Empty", [](SceneBuilder&) {}}}},
                  {.dataFolder = std::filesystem::temp_directory_path() / "corvel-bench", .headless = true});
}

/// Every clip of the game made one after another at the given rate, as a run would if it made them where it plays them.
void MakeEverySound(benchmark::State& a_State)
{
    const int rate = int(a_State.range(0));
    for (auto _ : a_State) {
        a_State.PauseTiming();
        {
            Engine engine = EmptyRun();
            const std::vector<std::shared_ptr<AudioClip>> clips = EveryClip();
            a_State.ResumeTiming();
            std::size_t samples = 0;
            for (const auto& clip : clips)
                samples += clip->Samples(rate).size();
            benchmark::DoNotOptimize(samples);
            a_State.PauseTiming();
        }
        a_State.ResumeTiming();
    }
}
BENCHMARK(MakeEverySound)->Arg(22050)->Arg(44100)->Arg(48000)->Unit(benchmark::kMillisecond)->Iterations(5);

/// Every clip of the game started at once on a device that makes them aside, as the speakers do. The time is what the
/// game's thread spends; `ready` is how long it is until the last of them can be heard.
void StartEverySound(benchmark::State& a_State)
{
    const int rate = int(a_State.range(0));
    double ready = 0;
    for (auto _ : a_State) {
        a_State.PauseTiming();
        {
            Engine engine = EmptyRun();
            const std::vector<std::shared_ptr<AudioClip>> clips = EveryClip();
            const auto device = SoundDevice::OpenLoopback(rate, true);
            const auto start = std::chrono::steady_clock::now();
            a_State.ResumeTiming();
            // There are more clips than voices, and a clip that is being made goes on being made without its voice.
            for (const auto& clip : clips) {
                device->Stop(device->Start(clip, 0, {.gain = 0}));
                device->Collect();
            }
            a_State.PauseTiming();
            for (const auto& clip : clips)
                clip->Samples(rate); // Waits for the thread that makes it.
            device->Collect();
            ready += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        a_State.ResumeTiming();
    }
    a_State.counters["ready_ms"] = benchmark::Counter(ready * 1000 / double(a_State.iterations()));
}
BENCHMARK(StartEverySound)->Arg(44100)->Arg(48000)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
