#pragma once

#include "content/characters/corvel_model.h"
#include "content/kit/clips.h"

namespace content {

/// At ease, on slightly bent knees. The pose to start others from.
Pose CorvelStanding();

/// On the ground with one knee drawn up, leaning back on his hands.
Pose CorvelSeated();

/// Puts both soles flat on the ground where they stand at rest, wherever the hips have been moved.
Pose& PlantCorvelsFeet(Pose& a_Pose);

engine::AnimationClip CorvelIdle();

/// In metres a second.
inline constexpr float CORVEL_WALK_SPEED = 1.0f;
inline constexpr float CORVEL_RUN_SPEED = 2.3f;

/// These travel by root motion. "Footsteps" jumps to 1 as the left foot lands and to -1 as the right one
/// does; "FootLift" does the same as they leave the ground.
engine::AnimationClip CorvelStroll();
engine::AnimationClip CorvelWalk();
engine::AnimationClip CorvelTrot();
engine::AnimationClip CorvelRun();

/// A skip that turns the root half way round between 20 and 80 per cent of its length.
engine::AnimationClip CorvelTurnAround();

/// The transition clip of the hubs' hotspots.
engine::AnimationClip CorvelSitDown();
engine::AnimationClip CorvelSitting();
engine::AnimationClip CorvelStandUp();

/// Waves high with his right hand.
engine::AnimationClip CorvelWave();

} // namespace content
