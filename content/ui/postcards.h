#pragma once

#include "game/shell/progress/progress_flags.h"

#include <memory>

namespace engine {
class Sprite;
}

// Small pictures of the places and pastimes, twice as wide as high.
namespace content {

std::shared_ptr<engine::Sprite> Postcard(Corvel::HubFlags a_Hub);
std::shared_ptr<engine::Sprite> Postcard(Corvel::MinigameFlags a_Minigame);

/// The dunes again, with the boy rolling down them and no toboggan.
std::shared_ptr<engine::Sprite> TumblePostcard();

/// A blank card with a padlock.
std::shared_ptr<engine::Sprite> LockedPostcard();

} // namespace content
