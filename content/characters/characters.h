#pragma once

#include "content/characters/ombry_model.h"
#include "engine/animation/animator_controller.h"

namespace engine {
class Animator;
}

namespace content {

struct Character {
    Rig rig;
    engine::Animator* animator = nullptr;
};

/// Each gives the object an animator, and the skinned model below it with its soles at the object's origin.
Character AddCorvel(engine::SceneObject& a_Object, engine::ControllerPtr a_Controller);
Character AddOmbry(engine::SceneObject& a_Object, engine::ControllerPtr a_Controller, const Plumage& a_Plumage = {});

/// Loops one clip.
engine::ControllerPtr ControllerOf(engine::AnimationClip a_Clip);

/// An animator for the boy with the curves "Footsteps" and "FootLift" that his clips drive, and no states yet.
std::shared_ptr<engine::AnimatorController> CorvelController();

/// The boy in a hub. "Speed" runs from standing at 0 to running at 1; it also has "TurnAround", "IsTurning",
/// "Sitting" and the curves "Footsteps" and "FootLift". The state "SitDown" is named like `CorvelSitDown`.
engine::ControllerPtr CorvelHubAnimator();

/// The pelican on foot, by "Speed" in metres a second, with the head look. "Footsteps" and "FootLift" stay at 0.
engine::ControllerPtr OmbryHubAnimator();

/// The pelican in the air, beating his wings while "Flap" is set. Each stroke sends the message "WingBeat".
engine::ControllerPtr OmbryFlightAnimator();

// Pieces for other animators of the pelican.

/// Standing, waddling and running by the float "Speed", which the controller must have.
engine::Motion OmbryOnFoot();

/// Adds "LookLeftRight" and "LookUpDown", in which 1 is a right angle to the right or upward.
void AddOmbryHeadLook(engine::AnimatorController& a_Controller);

} // namespace content
