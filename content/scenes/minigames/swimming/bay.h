#pragma once

#include "content/scenery/shore.h"

namespace Corvel {
class SwimmingModeManager;
}

namespace content {

/// The shore of the bay, which is shallow by the beach and deep at its mouth.
Shore AddBayShore(engine::SceneBuilder& a_Scene);

/// Fills the manager's sailing root with the boat, its camera and the zones, and moves the shore's land and sea there.
void AddSailing(engine::SceneBuilder& a_Scene, const Shore& a_Shore, Corvel::SwimmingModeManager& a_Manager);

} // namespace content
