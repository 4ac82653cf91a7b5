/*
 * Sends animators in and out of a state and checks what the behaviours on that state do: write
 * parameters, drive another animator, call listeners or fire events through a receiver. All
 * animators of a test share one controller, so a behaviour is added once to m_Here, before the
 * animators are made. Go then causes the entries and exits, and the results are read from
 * parameters, m_Fired or the logged errors. The last test stands apart and switches an animator's
 * update mode while time is stopped.
 */
#include "engine/animation/animator_controller.h"
#include "game/hub/animation/animation_event_receiver.h"
#include "game/hub/animation/animator_update_mode_switcher.h"
#include "game/hub/animation/event_behaviours.h"
#include "game/hub/animation/other_animator_behaviours.h"
#include "game/hub/animation/parameter_behaviours.h"
#include "tests/support/engine_test.h"

using namespace engine;
using namespace Corvel;
using testing::ElementsAre;

namespace {

/// Animators that rest in "Away", and are sent into "Here", which carries the behaviours under test.
struct StateBehaviours : test::EngineTest {
    StateBehaviours()
    {
        Start();
        m_Controller->AddInt("Int");
        m_Controller->AddInt("Sum");
        m_Controller->AddFloat("Float");
        m_Controller->AddBool("Bool");
        m_Controller->AddTrigger("Trigger");
        // New animators have to start here, outside the state under test, so that the first Go to
        // "Here" is a real entry.
        m_Controller->BaseLayer().AddState("Away");
        m_Here = &m_Controller->BaseLayer().AddState("Here");
    }

    // The default argument is evaluated on every call, so two calls without an object give two
    // separate birds.
    Animator& Animate(SceneObject& a_Object = SceneObject::Create("Bird"))
    {
        auto& animator = a_Object.AddComponent<Animator>();
        animator.SetController(m_Controller);
        return animator;
    }

    // Play alone is not enough: the frames after it let the change of state and its callbacks
    // happen before the test looks. Playing the current state again counts as a new entry.
    void Go(Animator& a_Animator, std::string_view a_State)
    {
        a_Animator.Play(a_State);
        RunFrames();
    }

    /// Each entry notes its id and its place in the table when it fires.
    AnimationEventReceiver& AddReceiver(SceneObject& a_Object, std::vector<std::string> a_IDs)
    {
        // The object sleeps while the receiver is filled, because the receiver builds its lookup
        // when it wakes. Entries pushed later are not found.
        a_Object.SetActive(false);
        auto& receiver = a_Object.AddComponent<AnimationEventReceiver>();
        for (const std::string& id : a_IDs) {
            // The size is taken before the push, so it is the index of the new entry: {"Out",
            // "In"} gives the notes "Out0" and "In1".
            const std::string note = fmt::format("{}{}", id, receiver.m_AnimationEventss.size());
            receiver.m_AnimationEventss.push_back(std::make_shared<AnimationEvent>(id));
            receiver.m_AnimationEventss.back()->AddListener([this, note] { m_Fired.push_back(note); });
        }
        // A null entry closes every table, so each test also shows that the receiver gets past
        // one.
        receiver.m_AnimationEventss.push_back(nullptr);
        a_Object.SetActive(true);
        return receiver;
    }

    std::shared_ptr<AnimatorController> m_Controller = std::make_shared<AnimatorController>();
    AnimatorState* m_Here = nullptr;
    std::vector<std::string> m_Fired;
};

TEST_F(StateBehaviours, WriteParametersOnEntryAndOnExit)
{
    m_Here->AddBehaviour(SetBoolAnimParamOnStateEnter("Bool", true))
        .AddBehaviour(SetBoolAnimParamOnStateExit("Bool", false))
        .AddBehaviour(SetFloatAnimParamOnStateEnter("Float", 0.5f))
        .AddBehaviour(SetIntAnimParamOnStateEnter("Int", 7))
        .AddBehaviour(SetIntAnimParamOnStateExit("Int", -2))
        .AddBehaviour(AddIntAnimParamOnStateEnter("Sum", 1))
        .AddBehaviour(AddIntAnimParamOnStateExit("Sum", 10));
    Animator& animator = Animate();
    const auto values = [&] {
        return std::tuple{animator.GetBool("Bool"), animator.GetFloat("Float"), animator.GetInteger("Int"),
                          animator.GetInteger("Sum")};
    };
    // "Sum" gains 1 on entry and 10 on exit, so it reads 1 and 11, then 12 and 22, then 23 and 33.
    // "Int" is set, not added to, and swings between 7 and -2, while "Float" has no exit behaviour
    // and keeps its value.
    for (int visit = 0; visit < 3; ++visit) {
        Go(animator, "Here");
        EXPECT_EQ(values(), std::tuple(true, 0.5f, 7, 11 * visit + 1));
        Go(animator, "Away");
        EXPECT_EQ(values(), std::tuple(false, 0.5f, -2, 11 * visit + 11));
    }
}

TEST_F(StateBehaviours, ARandomNumberIncludesBothEnds)
{
    m_Here->AddBehaviour(RandomNumberStateBehaviour("Int", 1, 3));
    Animator& animator = Animate();
    std::set<int> drawn;
    // With even odds, the chance that 60 draws miss one of three numbers is about one in ten
    // billion. Every replay of "Here" draws anew without a visit to "Away".
    for (int visit = 0; visit < 60; ++visit) {
        Go(animator, "Here");
        drawn.insert(animator.GetInteger("Int"));
    }
    EXPECT_THAT(drawn, ElementsAre(1, 2, 3));
}

TEST_F(StateBehaviours, AnotherAnimatorIsSoughtUntilFoundAndThenKept)
{
    m_Here->AddBehaviour(SetTriggerOnAnimatorOnStateEnter("Friend", "Trigger"))
        .AddBehaviour(SetIntOnAnimatorOnStateEnter("Friend", "Int", 4))
        .AddBehaviour(SetIntOnAnimatorOnStateEnter("Friend", "", 5))
        .AddBehaviour(SetIntOnAnimatorOnStateEnter("", "Int", 6));
    SceneObject& named = SceneObject::Create("Friend");
    // The animator sits on a child, so the search goes by the name of the parent and then looks
    // below it.
    Animator &target = Animate(named.AddChild("Model")), &owner = Animate();
    // An inactive object is not found. The first entry therefore changes nothing, but it must not
    // end the search either.
    named.SetActive(false);
    Go(owner, "Here");
    EXPECT_FALSE(target.GetBool("Trigger"));

    named.SetActive(true);
    Go(owner, "Here");
    // No transition uses up the trigger, so it can still be read here.
    EXPECT_TRUE(target.GetBool("Trigger"));

    // The name no longer leads to the target, and "Int" is back at 0. Only a reference kept from
    // the entry before can bring the 4 back.
    named.SetName("Stranger");
    target.SetInteger("Int", 0);
    Go(owner, "Here");
    EXPECT_EQ(target.GetInteger("Int"), 4);
    // The owner has the same parameters through the shared controller, so a write to the wrong
    // animator would show here.
    EXPECT_EQ(owner.GetInteger("Int"), 0);
}

TEST_F(StateBehaviours, ExitListenersBelongToOneAnimator)
{
    m_Here->AddBehaviour(InvokeActionOnStateExit("Label"));
    Animator &listened = Animate(), &other = Animate();
    // The behaviour is fetched from one animator, not from the state, because each animator has
    // its own instance with its own listeners.
    InvokeActionOnStateExit& behaviour = *listened.GetBehaviours<InvokeActionOnStateExit>().at(0);
    EXPECT_EQ(behaviour.StateName(), "Label");
    int calls = 0;
    const Event<>::Listener count = [&] { ++calls; };
    // Removing a listener that was never added has no effect. Of the three equal ones added next,
    // one removal takes away just one, which leaves 3 - 1 = 2 calls on exit.
    behaviour.RemoveListener(count);
    for (int copy = 0; copy < 3; ++copy)
        behaviour.AddListener(count);
    behaviour.RemoveListener(count);

    // Neither the exit of the other animator nor the entry of the listened one may count.
    Go(other, "Here");
    Go(other, "Away");
    Go(listened, "Here");
    EXPECT_EQ(calls, 0);
    Go(listened, "Away");
    EXPECT_EQ(calls, 2);
}

TEST_F(StateBehaviours, StatesFireTheEventsOfTheirObjectsReceiver)
{
    m_Here->AddBehaviour(FireAnimationEvent_OnEnter("In")).AddBehaviour(FireAnimationEvent_OnExit("Out"));
    Animator& animator = Animate();
    Go(animator, "Here");
    Go(animator, "Away");
    const auto lacking = [](std::string_view a_Behaviour) {
        return fmt::format("Animation state machine behaviour {} is trying to fire animation event but the target "
                           "animator doesn't have AnimationEventReceiver component attached!",
                           a_Behaviour);
    };
    EXPECT_THAT(TakeErrors(), ElementsAre(lacking("FireAnimationEvent_OnEnter"), lacking("FireAnimationEvent_OnExit")));

    // The receiver arrives after the animator has already passed through the state, so the
    // behaviours must look for it when they fire and not hold on to the earlier failure.
    AddReceiver(animator.GetObject(), {"Out", "In"});
    Go(animator, "Here");
    EXPECT_THAT(m_Fired, ElementsAre("In1"));
    Go(animator, "Away");
    EXPECT_THAT(m_Fired, ElementsAre("In1", "Out0"));
}

TEST_F(StateBehaviours, AReceiverReportsBadIdsAndUsesTheFirstOfTwins)
{
    AnimationEventReceiver& receiver = AddReceiver(SceneObject::Create("Bird"), {"Step", "", "Step"});
    // Added after the receiver woke, so the lookup does not know this entry.
    receiver.m_AnimationEventss.push_back(std::make_shared<AnimationEvent>("Late"));
    // "Late" fires in neither round and is reported only in the first, where valid ids are
    // required. "Step" fires once a round, each time from index 0 and never from its twin at index
    // 2.
    for (const bool required : {true, false}) {
        receiver.m_RequireEventIDsBeValid = required;
        for (const char* id : {"Step", "Late", ""})
            receiver.GetObject().SendMessage({FIRE_ANIMATION_EVENT, id});
    }
    EXPECT_THAT(m_Fired, ElementsAre("Step0", "Step0"));
    EXPECT_EQ(receiver.GetAnimationEvent(""), nullptr);
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre("[Bird] An attached AnimationEvent has no ID!",
                    "[Bird] Duplicate animation event id [ Step ] found! Only first animation event is being used.",
                    "[Bird] Dict contains no AnimationEvent with key [Late]!", "[Bird] AnimationEvent key  is invalid!",
                    "[Bird] AnimationEvent key  is invalid!"));
}

TEST_F(StateBehaviours, ASwitcherKeepsAnAnimatorPlayingWhileTheGameIsStopped)
{
    auto& switcher = Spawn<AnimatorUpdateModeSwitcher>();
    switcher.m_Animator = Animate();
    switcher.m_NewUpdateMode = AnimatorUpdateMode::UnscaledTime;
    Time::SetScale(0);
    RunFrames(30);
    switcher.SwitchUpdateMode();
    RunFrames(30);
    // Only the second thirty frames may count, and they cover half the state. If the first thirty
    // had moved the animator too, it would be twice as far.
    EXPECT_NEAR(switcher.m_Animator->CurrentState().normalisedTime, 0.5f, 0.001f);
}

} // namespace
