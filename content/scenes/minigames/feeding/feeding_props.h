#pragma once

#include "content/characters/characters.h"

namespace content {

/// A begging pelican. "CatchFish" makes him gulp and "Angry" makes him rage and sulk; both tell of their end.
/// The clips send "BillClack", "Gulp", "Grumble" and "WingBeat" for sounds.
engine::ControllerPtr FeedingAnimator();

/// Gives the object a fish that lies along x, and a disabled animator in which "Catch" sends it down a throat.
void AddBaitFish(engine::SceneObject& a_Object);

/// A pail full of fish, 0.3 m tall.
Shape BucketOfFish();

} // namespace content
