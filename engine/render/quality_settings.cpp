#include "engine/render/quality_settings.h"

#include "engine/core/per_run.h"

#include <algorithm>

namespace engine {
namespace {

/// Shadow maps are powers of two, since a software renderer builds new code for every lit kind of draw at a map that
/// is not.
constexpr QualityLevel LEVELS[] = {
    {.name = "Low", .renderScale = 0.7f, .particleShare = 0.5f},
    {"Medium", 0.85f, 512, false, AntiAliasing::EdgeFilter, 0.75f},
    {"High", 1, 1024, true, AntiAliasing::EdgeFilter},
    {"Ultra", 1, 2048, true, AntiAliasing::Multisample},
};

struct ChosenQuality {
    int index = 2;
};

} // namespace

std::span<const QualityLevel> QualitySettings::Levels() { return LEVELS; }

int QualitySettings::CurrentIndex() { return Service<ChosenQuality>().index; }

void QualitySettings::SetLevel(int a_Index) { Service<ChosenQuality>().index = std::clamp(a_Index, 0, Count() - 1); }

} // namespace engine
