/*
 * Measures reading, writing as JSON and comparing on one save that is as costly as the reader
 * allows. The benchmarks fetch that save before their timed loops, so building it stays out of the
 * figures.
 */
#include "engine/core/errors.h"
#include "framework/persistence/save_store/qnt_save_file.h"

#include <benchmark/benchmark.h>

using namespace engine;
using QNT::SaveSystem::qntSaveFile;

namespace {

/// The save whose maps each refer twice to the next, with as many levels as the reader still takes: the longest
/// walk that a file of a few kilobytes can ask for.
const qntSaveFile& HeaviestSharedSave()
{
    static const qntSaveFile heaviest = [] {
        Value shared = ValueMap{{"k", "x"}};
        qntSaveFile save("slot");
        // Each round wraps the last accepted value in a map that holds it twice, which doubles the
        // paths to "x": 3 rounds make 8. Trying the reader itself finds the limit, so the save
        // follows when that limit changes.
        for (;;) {
            save.Set("k", ValueMap{{"a", shared}, {"b", shared}});
            try {
                qntSaveFile::FromBinary(save.ToBinary());
            } catch (const FormatError&) {
                // The newest level was one too many, so the last value that could be read goes
                // back in.
                save.Set("k", shared);
                return save;
            }
            shared = save.Get("k");
        }
    }();
    return heaviest;
}

void Read(benchmark::State& a_State)
{
    const Bytes bytes = HeaviestSharedSave().ToBinary();
    a_State.counters["bytes"] = double(bytes.size());
    for (auto _ : a_State)
        benchmark::DoNotOptimize(qntSaveFile::FromBinary(bytes));
}

void WriteJson(benchmark::State& a_State)
{
    const qntSaveFile& save = HeaviestSharedSave();
    for (auto _ : a_State) {
        const auto text = save.ToJson();
        a_State.counters["json_bytes"] = double(text ? text->size() : 0);
    }
}

void Compare(benchmark::State& a_State)
{
    // Two separate reads, so that the compared values do not come from the same object.
    const Value read = qntSaveFile::FromBinary(HeaviestSharedSave().ToBinary()).Get("k");
    const Value again = qntSaveFile::FromBinary(HeaviestSharedSave().ToBinary()).Get("k");
    for (auto _ : a_State)
        benchmark::DoNotOptimize(read == again);
}

} // namespace

BENCHMARK(Read)->Name("heaviest shared save/read")->Unit(benchmark::kMillisecond);
BENCHMARK(WriteJson)->Name("heaviest shared save/write as JSON")->Unit(benchmark::kMillisecond);
BENCHMARK(Compare)->Name("heaviest shared save/compare")->Unit(benchmark::kMillisecond);
