/*
 * Puts the boy and the pelican together from skeleton, mesh and animator, and builds the state
 * machines that drive them. AddCorvel and AddOmbry dress a skeleton in a shared mesh, hang the rig
 * below the object and pass it on to Animate. The hub and flight animators go through
 * SharedController under a name of their own, while ControllerOf and CorvelController build a new
 * controller at each call. States, parameters and curves are tied together by strings, so a
 * renamed parameter has to change wherever it is declared, tested or driven.
 */
#include "content/characters/characters.h"

#include "content/characters/corvel_clips.h"
#include "content/characters/corvel_model.h"
#include "content/characters/ombry_clips.h"
#include "engine/render/mesh.h"
#include "engine/scene/resources.h"
#include "game/hub/animation/parameter_behaviours.h"

using namespace engine;

namespace content {
namespace {

// The callers build the rig as an argument, so the bones already hang below the object when the
// animator is added. The returned pointer refers to the object's component and is of no use once
// that is gone.
Character Animate(SceneObject& a_Object, Rig a_Rig, ControllerPtr a_Controller)
{
    auto& animator = a_Object.AddComponent<Animator>();
    animator.SetController(std::move(a_Controller));
    return {std::move(a_Rig), &animator};
}

// The name is the key for sharing, so two different fill functions must not use the same one.
ControllerPtr SharedController(std::string_view a_Name, void (*a_Fill)(AnimatorController&))
{
    return Resources::Shared(a_Name, [a_Fill] {
        auto controller = std::make_shared<AnimatorController>();
        a_Fill(*controller);
        return controller;
    });
}

} // namespace

Character AddCorvel(SceneObject& a_Object, ControllerPtr a_Controller)
{
    // This shape takes no parameters, so a fixed key is enough.
    const auto mesh = Resources::Shared("Corvel", [] { return CorvelSkeleton().Dress(CorvelShape()); });
    return Animate(a_Object, CorvelSkeleton().AddTo(a_Object, mesh), std::move(a_Controller));
}

Character AddOmbry(SceneObject& a_Object, ControllerPtr a_Controller, const Plumage& a_Plumage)
{
    // The four colours go into the key, so that pelicans of different plumage do not end up with
    // one mesh. Alpha is left out of it.
    std::string key = "Pelican";
    for (const Color color : {a_Plumage.body, a_Plumage.wingEdge, a_Plumage.bill, a_Plumage.pouch})
        key += fmt::format(" {},{},{}", color.r, color.g, color.b);
    const auto mesh = Resources::Shared(key, [&] { return OmbrySkeleton().Dress(PelicanShape(a_Plumage)); });
    return Animate(a_Object, OmbrySkeleton().AddTo(a_Object, mesh), std::move(a_Controller));
}

ControllerPtr ControllerOf(AnimationClip a_Clip)
{
    auto controller = std::make_shared<AnimatorController>();
    // Each curve drives the float of the same name, so those floats are declared before the state
    // that holds the clip.
    for (const ParameterCurve& curve : a_Clip.curves)
        controller->AddFloat(curve.parameter);
    a_Clip.loops = true;
    // The name is copied first, because the clip is moved from in the very call that needs it.
    const std::string name = a_Clip.name;
    controller->BaseLayer().AddState(name, std::move(a_Clip));
    return controller;
}

// The caller gets a controller of its own and can add states without touching anyone else's.
std::shared_ptr<AnimatorController> CorvelController()
{
    auto controller = std::make_shared<AnimatorController>();
    for (const char* name : {"Footsteps", "FootLift"})
        controller->AddFloat(name);
    return controller;
}

ControllerPtr CorvelHubAnimator()
{
    return SharedController("CorvelHub", [](AnimatorController& a_Controller) {
        for (const char* name : {"Speed", "Footsteps", "FootLift"})
            a_Controller.AddFloat(name);
        a_Controller.AddBool("IsTurning");
        a_Controller.AddBool("Sitting");
        a_Controller.AddBool("Waving");
        a_Controller.AddTrigger("TurnAround");

        constexpr float STANDSTILL = 0.08f;
        AnimatorLayer& layer = a_Controller.BaseLayer();
        AnimatorState& idle = layer.AddState("Idle", CorvelIdle());
        // Each threshold is the gait's speed divided by the running speed of 2.3: the stroll's 0.3
        // gives 0.13, the walk's 1.0 gives 0.43 and the trot's 1.6 gives 0.7. A change to a gait's
        // speed has to be carried over here.
        AnimatorState& walk = layer.AddState(
            "Walk",
            Motion::Blend("Speed",
                          {{0.13f, CorvelStroll()}, {0.43f, CorvelWalk()}, {0.7f, CorvelTrot()}, {1, CorvelRun()}}));
        // Sitting down, turning and waving start from these two states alone, so a seated boy has
        // to stand up before he can do anything else.
        for (AnimatorState* upright : {&idle, &walk}) {
            upright->To("SitDown", 0.15f).When("Sitting");
            upright->To("TurnAround", 0.06f).When("TurnAround");
            upright->To("Wave", 0.2f).When("Waving");
        }
        layer.AddState("Wave", CorvelWave()).To("Idle", 0.3f).Unless("Waving");
        idle.To("Walk", 0.16f).WhenAbove("Speed", STANDSTILL);
        walk.To("Idle", 0.2f).WhenBelow("Speed", STANDSTILL);

        // The trigger is set again in every step until the turn has begun, and must not start a second one.
        AnimatorState& turn = layer.AddState("TurnAround", CorvelTurnAround());
        turn.AddBehaviour(Corvel::SetBoolAnimParamOnStateEnter("IsTurning", true));
        turn.AddBehaviour(Corvel::SetBoolAnimParamOnStateExit("IsTurning", false));
        turn.AddBehaviour(Corvel::SetBoolAnimParamOnStateExit("TurnAround", false));
        // Both ways out wait until the root has finished turning, at 0.8 of the clip. A boy on the
        // move leaves for Walk at 0.82; one at a standstill stays until 0.9 and goes to Idle.
        turn.To("Walk", 0.08f).WhenAbove("Speed", STANDSTILL).After(0.82f);
        turn.To("Idle", 0.1f).After(0.9f);

        // SitDown has a single way out, at its end. If "Sitting" is cleared halfway down, he still
        // reaches the Sitting state before he gets up.
        layer.AddState("SitDown", CorvelSitDown()).To("Sitting", 0.1f).After(1);
        layer.AddState("Sitting", CorvelSitting()).To("StandUp", 0.15f).Unless("Sitting");
        layer.AddState("StandUp", CorvelStandUp()).To("Idle", 0.1f).After(0.95f);
    });
}

// Each threshold repeats the speed passed to OmbryWaddle, so the two numbers of a row change
// together.
Motion OmbryOnFoot()
{
    // The idle is far longer than a step, so it gives way within a narrow band rather than slow the gaits down.
    return Motion::Blend("Speed", {{0.05f, OmbryIdle()},
                                   {0.15f, OmbryWaddle(0.15f)},
                                   {0.6f, OmbryWaddle(0.6f)},
                                   {1.3f, OmbryWaddle(1.3f)},
                                   {2.3f, OmbryWaddle(2.3f)},
                                   {3.6f, OmbryWaddle(3.6f)}});
}

// Each axis has an additive layer to itself, so the two looks combine with each other and with
// whatever the base layer plays. A value of 1.2 to the side is 1.2 * 90 = 108 degrees.
void AddOmbryHeadLook(AnimatorController& a_Controller)
{
    a_Controller.AddFloat("LookLeftRight");
    a_Controller.AddFloat("LookUpDown");
    a_Controller.AddAdditiveLayer().AddState(
        "LookLeftRight", Motion::Blend("LookLeftRight", {{-1.2f, OmbryLook(-108, 0)}, {1.2f, OmbryLook(108, 0)}}));
    // The key at 0 holds the head level. Blending straight from 27 degrees at -0.3 to -50 at 0.7
    // would leave it about 4 degrees down at 0.
    a_Controller.AddAdditiveLayer().AddState(
        "LookUpDown",
        Motion::Blend("LookUpDown", {{-0.3f, OmbryLook(0, 27)}, {0, OmbryLook(0, 0)}, {0.7f, OmbryLook(0, -50)}}));
}

ControllerPtr OmbryHubAnimator()
{
    return SharedController("OmbryHub", [](AnimatorController& a_Controller) {
        for (const char* name : {"Speed", "Footsteps", "FootLift"})
            a_Controller.AddFloat(name);
        AddOmbryHeadLook(a_Controller);
        a_Controller.BaseLayer().AddState("OnFoot", OmbryOnFoot());
    });
}

ControllerPtr OmbryFlightAnimator()
{
    return SharedController("OmbryFlight", [](AnimatorController& a_Controller) {
        a_Controller.AddBool("Flap");
        AnimationClip flap = OmbryFlap();
        flap.events = {{0.08f, "WingBeat"}};
        a_Controller.BaseLayer().AddState("Glide", OmbryGlide()).To("Flap", 0.15f).When("Flap");
        // Clearing "Flap" does not break a stroke off at once: he goes back to gliding after 0.6
        // of the clip at the earliest.
        a_Controller.BaseLayer().AddState("Flap", std::move(flap)).To("Glide", 0.35f).Unless("Flap").After(0.6f);
    });
}

} // namespace content
