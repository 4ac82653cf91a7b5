#pragma once

#include "content/scenes/hubs/kit/hub.h"

namespace content {

/// The boy on the hub's trail, with the ground that takes his footprints.
Corvel::CorvelHubController& AddWalkingCorvel(const Hub& a_Hub);

/// The pelican, who keeps to a line beside the boy's and a little behind him, and walks round him. The hub must have
/// its boy; it is given the pelican's ground.
engine::SceneObject& AddFollowingOmbry(Hub& a_Hub);

} // namespace content
