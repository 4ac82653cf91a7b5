#pragma once

#include "engine/scene/template.h"
#include "game/minigames/swimming/swimming_content.h"

namespace content {

inline constexpr int SITES_PER_DEPTH = 3;

/// The scenery under one zone of the bay, seen from z = -6 with the swimmer at z = 0. The template's name is
/// the key of the site's name in the text table.
engine::Template DiveSite(Corvel::SwimmingDepth a_Depth, int a_Index);

} // namespace content
