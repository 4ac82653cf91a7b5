/*
 * Plays clips that move a single bone and checks where the bone, the parameters, the events and
 * the root stand after a known time. A test describes its states in m_Controller, and Begin gives
 * the animator a copy, so what is added later counts only after another Begin. Time runs at sixty
 * frames a second, so 15 frames are a quarter of a second. Most clips last a second, which lets a
 * position be read as a time.
 */
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "tests/support/engine_test.h"

using namespace engine;
using test::IsNear;
using testing::ElementsAre;

namespace {

/// Holds the bone at that x.
AnimationClip At(float a_X, float a_Length = 1)
{
    return {.length = a_Length, .loops = true, .tracks = {{.bone = "Bone", .position = {{0, {a_X, 0, 0}}}}}};
}

/// Moves the bone from x = 0 to 1 in a second.
AnimationClip Slide(bool a_Loops)
{
    return {.loops = a_Loops, .tracks = {{.bone = "Bone", .position = {{0, {}}, {1, {1, 0, 0}}}}}};
}

struct Ear : Component {
    std::vector<std::string> heard;

    bool OnMessage(const Message& a_Message) override
    {
        heard.emplace_back(a_Message.text);
        // Only a Cue counts as handled, though every text is noted.
        return a_Message.name == "Cue";
    }
};

struct AnimatorTest : test::EngineTest {
    AnimatorTest()
    {
        Start();
        m_Animator = Spawn<Animator>();
        // The rest height of 2 tells a clip that offsets the rest pose from one that replaces it.
        m_Bone = m_Animator->GetObject().AddChild("Bone", {0, 2, 0}).GetTransform();
    }

    void Begin() { m_Animator->SetController(std::make_shared<AnimatorController>(m_Controller)); }
    float X() const { return m_Bone->LocalPosition().x; }

    AnimatorController m_Controller;
    // Refers into m_Controller and must be declared after it, since members are initialised in
    // that order.
    AnimatorLayer& m_Layer = m_Controller.BaseLayer();
    Ref<Animator> m_Animator;
    Ref<Transform> m_Bone;
};

TEST_F(AnimatorTest, ClipsOffsetTheRestPoseAndLoopOrHold)
{
    m_Layer.AddState("Loop", Slide(true));
    m_Layer.AddState("Once", Slide(false));
    Begin();
    // A quarter of a second past the end, the loop is back at 0.25.
    RunSeconds(1.25f);
    EXPECT_TRUE(IsNear(m_Bone->LocalPosition(), {0.25f, 2, 0}));

    m_Animator->Play("Once", 0.5f);
    m_Animator->SetSpeed(0.5f);
    // Started at 0.5, half a second at half speed adds 0.25. Two seconds more run past the end,
    // where the clip holds at 1.
    RunSeconds(0.5f);
    EXPECT_NEAR(X(), 0.75f, 0.001f);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(X(), 1);
}

TEST_F(AnimatorTest, ATriggerWaitsForItsExitTimeAndIsUsedUp)
{
    m_Controller.AddTrigger("Go");
    // The trigger is set at once but must wait for the exit time of 1. At 1.25 seconds the fade of
    // 0.5 is half done, so the bone is near 2.
    m_Layer.AddState("A", At(0)).To("B", 0.5f).When("Go").After(1);
    // The way back needs the same trigger and takes no time. Had Go not been used up, the animator
    // would not still be in B at the end.
    m_Layer.AddState("B", At(4)).To("A", 0).When("Go");
    Begin();
    m_Animator->SetTrigger("Go");
    RunSeconds(0.95f);
    EXPECT_EQ(X(), 0);
    RunSeconds(0.3f);
    EXPECT_NEAR(X(), 2, 0.25f);
    RunSeconds(1);
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(m_Animator->CurrentState().name, "B");
}

TEST_F(AnimatorTest, AnInterruptedFadeGoesOnWithoutAJump)
{
    for (const float x : {0.0f, 4.0f, -4.0f})
        m_Layer.AddState(fmt::format("{}", x), At(x));
    Begin();
    RunFrames();
    m_Animator->CrossFade("4", 1);
    for (int frame = 0; frame < 100; ++frame) {
        // The first fade is half done here, with the bone near 2. Starting the second from either
        // pure pose would jump by about 2, while a steady fade to -4 moves about 0.1 a frame.
        if (frame == 30)
            m_Animator->CrossFade("-4", 1);
        const float before = X();
        RunFrames();
        EXPECT_NEAR(X(), before, 0.25f) << frame;
    }
    EXPECT_EQ(X(), -4);
}

TEST_F(AnimatorTest, BlendsMixByParameterAndLayersAddUp)
{
    m_Controller.AddFloat("Mix");
    m_Layer.AddState("Blend", Motion::Blend("Mix", {{0, At(0)}, {1, At(10)}, {3, At(20)}}));
    m_Controller.AddAdditiveLayer().AddState("Extra", At(100));
    Begin();
    // The additive layer puts 100 on top of the blend. 0.3 gives 3, and 2 lies midway between 1
    // and 3 and so gives 15; -1 and 9 are held at the ends, 0 and 20.
    for (const auto& [mix, x] : {std::pair{-1.0f, 100.0f}, {0.3f, 103}, {2, 115}, {9, 120}}) {
        m_Animator->SetFloat("Mix", mix);
        RunFrames();
        EXPECT_NEAR(X(), x, 0.001f) << mix;
    }
}

TEST_F(AnimatorTest, ADampedFloatDoesNotDependOnTheFrameRate)
{
    m_Controller.AddFloat("Speed");
    Begin();
    for (const int frames : {5, 100}) {
        m_Animator->SetFloat("Speed", 0);
        // Both rounds cover half a second, in steps of 0.1 and of 0.005. With a damping time of
        // 0.5 that closes 1 - 1/e of the gap, or 0.632.
        for (int frame = 0; frame < frames; ++frame)
            m_Animator->SetFloat("Speed", 1, 0.5f, 0.5f / float(frames));
        EXPECT_NEAR(m_Animator->GetFloat("Speed"), 0.632f, 0.001f);
    }
}

TEST_F(AnimatorTest, EventsFireOnceAtTheirTimeEvenInLongFrames)
{
    const auto& ear = m_Animator->GetObject().AddComponent<Ear>();
    AnimationClip clip = At(0);
    clip.events = {{0, "Cue", "start"}, {0.5f, "Cue", "middle"}};
    m_Controller.AddFloat("Mix", 0.4f);
    // At 0.4 both clips play at once with the same events, and each event must still be heard
    // once.
    m_Layer.AddState("Twins", Motion::Blend("Mix", {{0, clip}, {1, clip}}));
    Begin();
    // 29 frames end just before 0.5 seconds, and two more pass it.
    RunFrames(29);
    EXPECT_THAT(ear.heard, ElementsAre("start"));
    RunFrames(2);
    EXPECT_THAT(ear.heard, ElementsAre("start", "middle"));
    // One step from about 0.52 to 2.12 passes 1, 1.5 and 2, so three events are due, in that
    // order.
    m_Animator->Step(1.6f);
    EXPECT_THAT(ear.heard, ElementsAre("start", "middle", "start", "middle", "start"));
}

TEST_F(AnimatorTest, CurvesDriveParametersOnlyWhileTheirClipPlays)
{
    AnimationClip clip = At(0);
    clip.curves = {{"Lift", {{0, 0}, {1, 8}}}};
    m_Controller.AddFloat("Lift");
    m_Layer.AddState("Curved", clip);
    m_Layer.AddState("Plain", At(0));
    Begin();
    RunSeconds(0.5f);
    // Half way through the curve from 0 to 8. Once a clip without the curve plays, the parameter
    // falls back to its default.
    EXPECT_NEAR(m_Animator->GetFloat("Lift"), 4, 0.01f);
    m_Animator->Play("Plain");
    RunFrames();
    EXPECT_EQ(m_Animator->GetFloat("Lift"), 0);
}

TEST_F(AnimatorTest, RootMotionCarriesTheObjectUnlessAHandlerTakesIt)
{
    struct Handler : Component, IRootMotionHandler {
        Vector3 sum;
        void OnRootMotion() override { sum += RequireComponent<Animator>().DeltaPosition(); }
    };
    AnimationClip walk = At(0, 0.7f);
    // 1.4 in 0.7 seconds is a speed of 2. Two seconds pass the loop's end twice, and reach 4 only
    // if the jump back to the start is not counted.
    walk.rootPosition = {{0, {}}, {0.7f, {0, 0, 1.4f}}};
    m_Layer.AddState("Walk", walk);
    Begin();
    Transform& root = m_Animator->GetTransform();
    root.SetEulerAngles({0, 90, 0});
    m_Animator->SetApplyRootMotion(true);
    RunSeconds(2);
    EXPECT_TRUE(IsNear(root.Position(), {4, 0, 0}));

    // With a handler on the object the root stays put, and the motion it is given is already
    // turned to the object's heading.
    const auto& handler = m_Animator->GetObject().AddComponent<Handler>();
    RunSeconds(1);
    EXPECT_TRUE(IsNear(root.Position(), {4, 0, 0}));
    EXPECT_TRUE(IsNear(handler.sum, {2, 0, 0}));
}

TEST_F(AnimatorTest, OnlyTheUnscaledModePlaysWhileTheGameIsStopped)
{
    m_Layer.AddState("Slide", Slide(false));
    using enum AnimatorUpdateMode;
    for (const auto& [mode, x] : {std::pair{Normal, 0.25f}, {PhysicsStep, 0.25f}, {UnscaledTime, 0.5f}}) {
        // Setting the controller anew starts the clip from 0 for each mode.
        Begin();
        m_Animator->SetUpdateMode(mode);
        // A quarter of a second at full speed, then one with game time stopped: only unscaled time
        // gets to 0.5.
        for (const float scale : {1.0f, 0.0f}) {
            Time::SetScale(scale);
            RunFrames(15);
        }
        EXPECT_NEAR(X(), x, 0.02f) << int(mode);
    }
}

TEST_F(AnimatorTest, DisablingPausesAndDeactivatingResets)
{
    m_Controller.AddInt("Count");
    m_Layer.AddState("Slide", Slide(false));
    Begin();
    m_Animator->SetInteger("Count", 3);
    // The 15 frames spent disabled do not count, which leaves 0.5 seconds, and the parameter is
    // kept.
    for (const bool enabled : {true, false, true}) {
        m_Animator->SetEnabled(enabled);
        RunFrames(15);
    }
    EXPECT_NEAR(X(), 0.5f, 0.001f);
    EXPECT_EQ(m_Animator->GetInteger("Count"), 3);

    m_Animator->GetObject().SetActive(false);
    m_Animator->GetObject().SetActive(true);
    // Six frames from the start give 0.1; going on from 0.5 would give 0.6. The parameter is back
    // at its default too.
    RunFrames(6);
    EXPECT_NEAR(X(), 0.1f, 0.001f);
    EXPECT_EQ(m_Animator->GetInteger("Count"), 0);
}

TEST_F(AnimatorTest, MistakesAreReportedByName)
{
    AnimationClip clip = Slide(false);
    // No component here takes messages, so the event goes unheard and is reported once the clip
    // plays.
    clip.events = {{0, "Unheard"}};
    m_Controller.AddFloat("Known");
    AnimatorState& state = m_Layer.AddState("Slide", clip);
    Begin();
    m_Animator->SetFloat("Missing", 1);
    // A value that is not a number is reported under the parameter's name.
    m_Animator->SetFloat("Known", std::nanf(""));
    m_Animator->Play("Nowhere");
    RunFrames(2);
    using testing::HasSubstr;
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("Missing"), HasSubstr("Known"), HasSubstr("Nowhere"), HasSubstr("Unheard")));

    // The transition's target is looked up when the controller is set, so the mistake comes out in
    // Begin and not here.
    state.To("Nowhere", 0);
    EXPECT_THROW(Begin(), std::invalid_argument);
}

} // namespace
