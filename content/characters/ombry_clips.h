#pragma once

#include "content/characters/ombry_model.h"
#include "content/kit/clips.h"

// Mr Ombry's poses and clips. None has root motion: an agent or a flight controller moves him.
namespace content {

/// Chest out, bill lowered, wings folded. The pose to start others from.
Pose OmbryStanding();

/// Level, with his head drawn back and his feet tucked up. His body is `OMBRY_BODY_HEIGHT` above the root.
Pose OmbryGliding();

/// From folded at 0 to spread at 1.
Pose& SpreadOmbrysWings(Pose& a_Pose, float a_Spread);

/// Adds a wing beat, which is at its highest at phase 0.
Pose& BeatOmbrysWings(Pose& a_Pose, float a_Phase, float a_Strength = 1);

/// From shut at 0 to a gape with a stretched pouch at 1.
Pose& OpenOmbrysBill(Pose& a_Pose, float a_Opening);

/// Puts both feet flat on the ground where they stand at rest, wherever the body has been moved.
Pose& PlantOmbrysFeet(Pose& a_Pose);

engine::AnimationClip OmbryIdle();

/// His feet keep pace with ground that passes at this many metres a second. Above about 2 he runs, wings out.
engine::AnimationClip OmbryWaddle(float a_Speed);

/// From standing to flying and back; both on the spot.
engine::AnimationClip OmbryTakeOff();
engine::AnimationClip OmbryLanding();
engine::AnimationClip OmbryFlap();
engine::AnimationClip OmbryGlide();

// To be added on top of the others. A positive yaw looks right, a positive pitch down.
engine::AnimationClip OmbryLook(float a_Yaw, float a_Pitch);

} // namespace content
