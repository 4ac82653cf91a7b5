/*
 * Times the engine's handling of 10000 objects without drawing: moving them, resuming their
 * routines, creating and destroying them. Crowd owns the engine, the template and the objects, and
 * the benchmarks differ in which of its steps they leave inside the timing.
 */
#include "engine/core/time.h"
#include "engine/runtime/engine.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

constexpr int OBJECT_COUNT = 10'000;

class Drifter : public Component {
    void OnFrame() override { GetTransform().Translate(Vector3::FORWARD * Time::Delta()); }
};

class Ticker : public Component {
    void OnStart() override { StartRoutine(Tick()); }

    Routine Tick()
    {
        // The count goes up on each resume, so the routine does little besides being resumed.
        for (;; ++m_Ticks)
            co_await NextFrame{};
    }

    int m_Ticks = 0;
};

/// An empty scene that fills with objects of one component each.
template <class T> class Crowd {
public:
    void Instantiate()
    {
        for (int i = 0; i < OBJECT_COUNT; ++i)
            m_Objects.push_back(&engine::Instantiate(m_Template));
    }

    void Destroy()
    {
        // The list is emptied first, so no pointer to a destroyed object stays behind and the next
        // Instantiate starts from nothing.
        for (SceneObject* object : std::exchange(m_Objects, {}))
            engine::Destroy(*object);
        // Any removal that the engine leaves to a frame is thus counted as part of destroying.
        Frame();
    }

    void Frame() { m_Engine.Frame(Time::FIXED_DELTA, Engine::Drawing::Skip); }

private:
    // Declared first, so the engine is made before the template and destroyed after it.
    Engine m_Engine{{.scenes = {{"Empty", [](SceneBuilder&) {}}}},
                    {.dataFolder = std::filesystem::temp_directory_path() / "corvel-bench", .headless = true}};
    Template m_Template{"Member", [](SceneObject& a_Root) { a_Root.AddComponent<T>(); }};
    std::vector<SceneObject*> m_Objects;
};

template <class T> void RunFrames(benchmark::State& a_State)
{
    Crowd<T> crowd;
    crowd.Instantiate();
    // An untimed frame keeps the work of the objects' first frame out of the figures.
    crowd.Frame();
    for (auto _ : a_State)
        crowd.Frame();
}

void InstantiateAll(benchmark::State& a_State)
{
    Crowd<Drifter> crowd;
    for (auto _ : a_State) {
        crowd.Instantiate();
        a_State.PauseTiming();
        // Without this the crowd would grow by 10000 objects with each iteration.
        crowd.Destroy();
        a_State.ResumeTiming();
    }
}

void DestroyAll(benchmark::State& a_State)
{
    Crowd<Drifter> crowd;
    for (auto _ : a_State) {
        a_State.PauseTiming();
        crowd.Instantiate();
        // The objects live through one frame untimed, so that their first frame is not charged to
        // destroying them.
        crowd.Frame();
        a_State.ResumeTiming();
        crowd.Destroy();
    }
}

BENCHMARK(RunFrames<Drifter>)->Name("10000 objects/move")->Unit(benchmark::kMillisecond);
BENCHMARK(InstantiateAll)->Name("10000 objects/instantiate")->Unit(benchmark::kMillisecond);
BENCHMARK(DestroyAll)->Name("10000 objects/destroy")->Unit(benchmark::kMillisecond);
BENCHMARK(RunFrames<Ticker>)->Name("10000 objects/resume routines")->Unit(benchmark::kMillisecond);

} // namespace
