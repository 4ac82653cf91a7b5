#include "app/corvel_game.h"
#include "engine/core/time.h"
#include "engine/render/quality_settings.h"
#include "engine/render/rendering.h"
#include "engine/runtime/engine.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

/// Enough for every shader to have been compiled.
constexpr int WARM_UP_FRAMES = 5;

RunOptions OptionsFor(const char* a_Scene)
{
    return {
        .dataFolder = std::filesystem::temp_directory_path() / "corvel-bench", .startScene = a_Scene, .headless = true};
}

/// One frame at 1280x720, at the quality level that the argument gives. The processor time is that of
/// all the software renderer's threads.
void DrawScene(benchmark::State& a_State, const char* a_Scene)
{
    Engine engine(app::DefineGame(), OptionsFor(a_Scene));
    QualitySettings::SetLevel(int(a_State.range(0)));
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame)
        engine.Frame(Time::FIXED_DELTA, Engine::Drawing::Draw);
    for (auto _ : a_State)
        engine.Frame(Time::FIXED_DELTA, Engine::Drawing::Draw);

    const RenderStats stats = Rendering::LastFrameStats();
    a_State.SetLabel(std::string(QualitySettings::Current().name));
    a_State.counters = {
        {"draws", stats.drawCalls}, {"triangles", stats.triangles}, {"in_shadows", stats.shadowTriangles}};
}

/// Starting a run in a scene, with every texture of the scenery still to be painted.
void BuildScene(benchmark::State& a_State, const char* a_Scene)
{
    for (auto _ : a_State)
        const Engine engine(app::DefineGame(), OptionsFor(a_Scene));
}

void AtEveryQuality(benchmark::internal::Benchmark* a_Benchmark)
{
    a_Benchmark->DenseRange(0, QualitySettings::Count() - 1)->MeasureProcessCPUTime()->UseRealTime();
    a_Benchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(DrawScene, Dawn, "DevCoast")->Apply(AtEveryQuality);
BENCHMARK_CAPTURE(DrawScene, Noon, "DevCoastNoon")->Apply(AtEveryQuality);
BENCHMARK_CAPTURE(DrawScene, Underwater, "DevCoastUnderwater")->Apply(AtEveryQuality);
BENCHMARK_CAPTURE(DrawScene, Fetch, "Fetch")->Apply(AtEveryQuality);
BENCHMARK_CAPTURE(DrawScene, Feeding, "Feeding")->Apply(AtEveryQuality);
BENCHMARK_CAPTURE(DrawScene, Cockles, "Cockles")->Apply(AtEveryQuality);
BENCHMARK_CAPTURE(DrawScene, Drawing, "Drawing")->Apply(AtEveryQuality);
BENCHMARK_CAPTURE(DrawScene, Sailing, "Swimming")->Apply(AtEveryQuality);
BENCHMARK_CAPTURE(BuildScene, Dawn, "DevCoast")->Unit(benchmark::kMillisecond);

} // namespace
