#pragma once

#include "content/scenes/hubs/kit/hub.h"

#include <memory>

namespace engine {
class Sprite;
}

// Each of these is a pennant beside the trail. While the boy stands at it, it shows a card that can be tapped,
// whose button is named "Enter " and the scene.
namespace content {

/// The player comes back from the minigame to the same spot.
void AddPastime(const Hub& a_Hub, float a_X, Corvel::MinigameFlags a_Minigame);

/// The same for a second scene of a minigame, with a name and a picture of its own.
void AddSecondPastime(const Hub& a_Hub, float a_X, const char* a_Scene, const char* a_Term,
                      std::shared_ptr<engine::Sprite> a_Picture);

/// At the trail's end. What it leads to takes the hub's place on the scene stack.
void AddWayOn(const Hub& a_Hub, Corvel::HubFlags a_Next);
void AddWayOn(const Hub& a_Hub, Corvel::MinigameFlags a_Next);

} // namespace content
