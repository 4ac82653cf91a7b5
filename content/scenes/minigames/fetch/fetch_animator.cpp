/*
 * Builds the clips and state machine of a pelican who fetches a ball on foot, in the air and from
 * the water. Small helpers take a base clip, lift its body track along a height curve and attach
 * timed events, and the results become the states of one layer. Triggers and the Flying flag
 * choose among those states. Carrying is set by the states themselves and read by a second,
 * additive layer, which holds the bill ajar while there is a ball in it.
 */
#include "content/scenes/minigames/fetch/fetch_animator.h"

#include "content/characters/characters.h"
#include "content/characters/ombry_clips.h"
#include "engine/math/curve.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/hub/animation/animation_event_receiver.h"
#include "game/hub/animation/parameter_behaviours.h"

using namespace engine;

namespace content {
namespace {

using Bone = OmbryBone;

constexpr float FLYING_HEIGHT = 1.15f;
constexpr float RUNNING_SPEED = 3.3f, FLYING_SPEED = 7;

// Writes the speed once, on entry, and does not put it back on exit. A state without this
// behaviour keeps the pace of the state before it: TakeOff still moves at 3.3, and a Plunge out of
// Fly keeps 7. The animator's object must have a NavMeshAgent.
class SetPace : public StateBehaviour {
public:
    explicit SetPace(float a_Speed) : m_Speed(a_Speed) {}

    void OnStateEnter(Animator& a_Animator, const AnimatorStateInfo&, int) override
    {
        a_Animator.RequireComponent<NavMeshAgent>().m_Speed = m_Speed;
    }

private:
    float m_Speed;
};

// The ID travels as the argument of one shared event. Entries written without Cue, such as
// "BillClack", are themselves the name of the message.
ClipEvent Cue(float a_Time, std::string a_ID)
{
    return {a_Time, std::string(Corvel::FIRE_ANIMATION_EVENT), std::move(a_ID)};
}

AnimationClip WithEvents(AnimationClip a_Clip, std::vector<ClipEvent> a_Events)
{
    // Replaces the events the clip came with, so the whole list has to be given in one call.
    a_Clip.events = std::move(a_Events);
    return a_Clip;
}

/// The clip with his body raised by a height that changes over its length, from 0 to 1.
AnimationClip Raised(AnimationClip a_Clip, const Curve& a_Height)
{
    constexpr int STEPS = 24;
    // The clip must already have a track for the body, because the result of the search is
    // dereferenced directly.
    BoneTrack& body = *std::ranges::find(a_Clip.tracks, OmbrySkeleton()[Bone::Body].name, &BoneTrack::bone);
    Keyframes<Vector3> raised;
    for (int step = 0; step <= STEPS; ++step) {
        // The height curve runs on phase and the track on seconds: in a clip of 1.3 s, step 12 is
        // phase 0.5 and time 0.65.
        const float phase = float(step) / STEPS, time = phase * a_Clip.length;
        raised.Add(time, body.position.Sample(time, {}) + Vector3::UP * a_Height.Evaluate(phase));
    }
    // Put in place only after the loop, since every step still samples the old track.
    body.position = std::move(raised);
    return a_Clip;
}

/// With his bill at the ground in front of him.
Pose Stooping(float a_Opening)
{
    Pose pose = OmbryStanding();
    pose.Shift(Bone::Body, {0, -0.05f, -0.03f}).Turn(Bone::Body, 34).Turn(Bone::LowerNeck, 30).Turn(Bone::Tail, 14);
    pose.Turn(Bone::MiddleNeck, 16).Orient(Bone::Head, 66);
    return PlantOmbrysFeet(OpenOmbrysBill(pose, a_Opening));
}

/// With his head thrown back.
Pose Proud()
{
    Pose pose = OmbryStanding();
    pose.Turn(Bone::Body, -8).Turn(Bone::LowerNeck, -6).Orient(Bone::Head, -6).Turn(Bone::Crest, 25);
    return PlantOmbrysFeet(pose);
}

AnimationClip PickUp()
{
    // The ball is taken at 0.36 s, while the bill closes between the keys at 0.28 and 0.4. The
    // closing cue comes at 0.85, ahead of the last key at 0.9, so that it falls within the clip.
    return WithEvents(KeyedClip("PickUp", Playback::Once,
                                {{0, OmbryStanding()},
                                 {0.28f, Stooping(0.5f)},
                                 {0.4f, Stooping(0)},
                                 {0.72f, Proud()},
                                 {0.9f, OmbryStanding()}}),
                      {Cue(0.36f, "PickUpBall"), {0.36f, "BillClack"}, Cue(0.85f, "PickUpBallEnd")});
}

/// Dives on the ball, and bobs up with it.
AnimationClip Plunge()
{
    Pose diving = OmbryGliding();
    SpreadOmbrysWings(diving, 0.6f).Turn(Bone::Body, 58).Orient(Bone::Head, 78);
    Pose afloat = Proud();
    afloat.Turn(Bone::Body, 16).Orient(Bone::Head, 4).TurnBoth(Bone::RightThigh, 70);
    const AnimationClip clip =
        KeyedClip("Plunge", Playback::Once,
                  {{0, OmbryGliding()}, {0.22f, diving}, {0.5f, diving}, {0.85f, afloat}, {1.3f, afloat}});
    // Heights are set by fractions of the clip, events by seconds. With keys up to 1.3 s, the fall
    // from 1.15 to -0.42 lasts from 0.13 s to about 0.44 s, so the ball is taken close to the
    // lowest point. The last height, -0.28, is near the -0.26 at which LeaveWater starts, which
    // keeps the blend between them small.
    return WithEvents(
        Raised(clip, {{0, FLYING_HEIGHT}, {0.1f, FLYING_HEIGHT}, {0.34f, -0.42f}, {0.7f, -0.2f}, {1, -0.28f}}),
        {{0.36f, "Plunge"}, Cue(0.42f, "PickUpBall"), {0.8f, "BillClack"}, Cue(1.25f, "PickUpBallEnd")});
}

AnimationClip Drop()
{
    const Pose offering = Blend(OmbryStanding(), Stooping(0.2f), 0.6f);
    // The ball leaves him at 0.36 s, inside the hold from 0.3 to 0.5 in which his pose stands
    // still.
    return WithEvents(
        KeyedClip("Drop", Playback::Once,
                  {{0, OmbryStanding()}, {0.3f, offering}, {0.5f, offering}, {0.8f, Proud()}, {1.1f, OmbryStanding()}}),
        {Cue(0.36f, "DropBall"), Cue(0.7f, "DropBallEnd"), {0.8f, "BillClack"}});
}

AnimationClip TakeOffFrom(float a_Height)
{
    // Stays at the starting height for the first 0.3 of the clip, then climbs to 0.92. The blend
    // into Fly covers the rest of the way to 1.15.
    return WithEvents(Raised(OmbryTakeOff(), {{0, a_Height}, {0.3f, a_Height}, {1, FLYING_HEIGHT * 0.8f}}),
                      {{0.3f, "WingBeat"}});
}

void AddCycle(AnimatorLayer& a_Layer)
{
    using Corvel::SetBoolAnimParamOnStateEnter;
    AnimatorState& onFoot = a_Layer.AddState("OnFoot", OmbryOnFoot()).AddBehaviour(SetPace(RUNNING_SPEED));
    onFoot.To("TakeOff", 0.1f).When("TakeOff").When("Flying");

    a_Layer.AddState("TakeOff", TakeOffFrom(0)).To("Fly", 0.3f).After(0.9f);
    a_Layer.AddState("LeaveWater", TakeOffFrom(-0.26f)).To("Fly", 0.3f).After(0.9f);
    a_Layer.AddState("Fly", WithEvents(Raised(OmbryFlap(), {{0, FLYING_HEIGHT}}), {{0.08f, "WingBeat"}}))
        .AddBehaviour(SetPace(FLYING_SPEED));
    a_Layer.AddState("Landing", Raised(OmbryLanding(), {{0, FLYING_HEIGHT}, {0.62f, 0}}))
        .AddBehaviour(SetPace(RUNNING_SPEED))
        .To("OnFoot", 0.2f)
        .After(0.7f);

    // Set on entry to the state, so Carrying changes slightly before the cue that takes or
    // releases the ball.
    const SetBoolAnimParamOnStateEnter carry("Carrying", true), letGo("Carrying", false);
    a_Layer.AddState("PickUp", PickUp()).AddBehaviour(carry).To("OnFoot", 0.15f).After(1);
    a_Layer.AddState("Plunge", Plunge()).AddBehaviour(carry).To("LeaveWater", 0.15f).After(1);
    a_Layer.AddState("Drop", Drop()).AddBehaviour(letGo).To("OnFoot", 0.2f).After(0.9f);

    // Each of these can come at any moment, and the cycle waits for its events.
    a_Layer.FromAnyStateTo("Plunge", 0.1f).When("PickUp").When("Flying");
    // In flight the conditions of Plunge hold as well as this one, since both use the same trigger
    // and only Plunge asks for Flying. Keep Plunge ahead of it.
    a_Layer.FromAnyStateTo("PickUp", 0.15f).When("PickUp");
    a_Layer.FromAnyStateTo("Landing", 0.15f).When("Landing");
    a_Layer.FromAnyStateTo("Drop", 0.2f).When("Drop");
}

} // namespace

ControllerPtr FetchAnimator()
{
    auto controller = std::make_shared<AnimatorController>();
    controller->AddFloat("Speed");
    controller->AddBool("Flying");
    controller->AddBool("Carrying");
    for (const char* trigger : {"TakeOff", "PickUp", "Landing", "Drop"})
        controller->AddTrigger(trigger);
    AddCycle(controller->BaseLayer());
    AddOmbryHeadLook(*controller);

    // Starts from the bare skeleton and not from a standing pose, so that the additive layer
    // brings in the bill's opening and no second stance.
    Pose ajar(OmbrySkeleton());
    AnimatorLayer& bill = controller->AddAdditiveLayer();
    bill.AddState("Shut").To("Ajar", 0.3f).When("Carrying");
    bill.AddState("Ajar", StillClip("Ajar", OpenOmbrysBill(ajar, 0.5f))).To("Shut", 0.8f).Unless("Carrying");
    return controller;
}

} // namespace content
