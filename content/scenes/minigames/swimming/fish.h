#pragma once

#include "engine/scene/template.h"

#include <vector>

namespace content {

/// The kinds of fish that school in the bay, as steering agents for a `SwimmingFishSpawner`.
std::vector<engine::Template> SchoolingFish();

} // namespace content
