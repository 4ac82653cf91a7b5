/*
 * Pins down the order in which components are created, enabled, stepped and destroyed, also when
 * callbacks destroy, create, move or throw in the middle of a walk. Probes write each callback
 * into a trace. Take returns and empties it, so each expectation covers only what happened since
 * the last one. Later tests cover templates, delayed calls and transforms.
 */
#include "engine/scene/internal/lifecycle.h"
#include "tests/engine/scene/probe.h"
#include "tests/support/engine_test.h"

using namespace engine;
using test::Probe;
using testing::AllOf, testing::Contains, testing::ElementsAre, testing::EndsWith, testing::HasSubstr, testing::IsEmpty,
    testing::IsSupersetOf, testing::Not, testing::SizeIs;

namespace {

struct LifecycleTest : test::Tracing, test::EngineTest {};

TEST_F(LifecycleTest, ASceneWakesAsAWholeAndEachStepRunsForAllBeforeTheNext)
{
    Start([&](SceneBuilder& a_Scene) {
        SceneObject& a = a_Scene.Add("a");
        AddProbe(a);
        AddProbe(a.AddChild("b"));
        // The builder only puts the scene together. No callback may run before it returns, so that
        // each component finds the whole scene present when it wakes.
        EXPECT_THAT(m_Trace, IsEmpty());
    });
    // Creation and enabling go in pairs, component by component, while start waits until all of
    // them are awake.
    EXPECT_THAT(Take(), ElementsAre("a.created", "a.enabled", "b.created", "b.enabled", "a.start", "b.start"));
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("a.fixed", "b.fixed", "a.frame", "b.frame", "a.late", "b.late"));
    Stop();
    EXPECT_THAT(Take(), ElementsAre("a.quit", "b.quit", "a.disabled", "b.disabled", "a.destroyed", "b.destroyed"));
}

TEST_F(LifecycleTest, BuiltInComponentsWakeFirstAndOnlyOverriddenStepsAreVisited)
{
    struct Part : BuiltInComponent {};
    Start([&](SceneBuilder& a_Scene) {
        Probe& user = AddProbe(a_Scene.Add("user"));
        // The part is added after the probe and must still be active when the probe is created, so
        // being built in counts for more than the order of adding.
        user.m_On["created"] = [&part = a_Scene.Add<Part>("part")] { EXPECT_TRUE(part.IsActiveAndEnabled()); };
    });
    EXPECT_TRUE(Lifecycle::HasStep(Step::Frame));
    // Probe overrides no Gui callback, so nothing has registered for that step.
    EXPECT_FALSE(Lifecycle::HasStep(Step::Gui));
}

TEST_F(LifecycleTest, CreationWaitsForTheFirstActivationAndStartRunsOnce)
{
    Start();
    SceneObject& object = SceneObject::Create("a");
    object.SetActive(false);
    Probe& probe = AddProbe(object);
    probe.SetEnabled(false);
    RunFrames();
    EXPECT_THAT(Take(), IsEmpty());

    object.SetActive(true);
    // Creation depends on the object being active, not on the component being enabled, so the
    // disabled probe is created but not yet enabled.
    EXPECT_THAT(Take(), ElementsAre("a.created"));
    for (int round = 0; round < 2; ++round) {
        probe.SetEnabled(true);
        RunFrames();
        probe.SetEnabled(false);
    }
    // The second round has no start, as that runs once in a component's life.
    EXPECT_THAT(Take(), ElementsAre("a.enabled", "a.start", "a.fixed", "a.frame", "a.late", "a.disabled", "a.enabled",
                                    "a.fixed", "a.frame", "a.late", "a.disabled"));
}

TEST_F(LifecycleTest, AnObjectThatSwitchesItselfOffAtCreationIsNeverEnabled)
{
    Start([&](SceneBuilder& a_Scene) {
        SceneObject& a = a_Scene.Add("a");
        AddProbe(a).m_On["created"] = [&a] { a.SetActive(false); };
        AddProbe(a.AddChild("child"));
    });
    RunFrames();
    Stop();
    // The parent is off before the child's turn comes, so the child is never created and hears
    // nothing of its destruction either. The parent was never enabled, so it gets no disabled
    // call.
    EXPECT_THAT(Take(), ElementsAre("a.created", "a.destroyed"));
}

TEST_F(LifecycleTest, DestructionTakesEffectAtTheEndOfTheFrameAndEmptiesEveryRef)
{
    Start();
    Probe& killer = AddProbe("killer");
    const Ref<SceneObject> parent = SceneObject::Create("parent");
    const Ref<Probe> child = AddProbe(parent->AddChild("child"));
    const Ref<Transform> transform = child->GetTransform();
    killer.m_On["frame"] = [&] {
        Destroy(*parent);
        // The second request must change nothing: the trace below holds a single destroyed entry.
        Destroy(*parent);
        // Until the frame ends the child is fully alive and still gets its own frame and late
        // steps.
        EXPECT_TRUE(child);
        killer.SetEnabled(false);
    };
    RunFrames();
    EXPECT_THAT(m_Trace, IsSupersetOf({"child.frame", "child.late"}));
    EXPECT_THAT(Take(), Contains("child.destroyed").Times(1));

    // New objects take the freed slots, and must not bring the old references back to life.
    for (int i = 0; i < 8; ++i)
        AddProbe("newcomer");
    EXPECT_FALSE(parent || child || transform);
    EXPECT_EQ(child, nullptr);
    // An empty reference throws when it is used, rather than reaching the newcomer in the reused
    // slot.
    EXPECT_THROW(child->Name(), std::logic_error);
}

TEST_F(LifecycleTest, AWalkSurvivesDestructionAndCreationInItsMiddle)
{
    Start();
    Probe& a = AddProbe("a");
    Probe& b = AddProbe("b");
    AddProbe("c");
    // Gets the start calls done, so that the trace below shows one ordinary frame.
    RunFrames();
    // The running function is stored in the probe that it destroys, and it goes on using its
    // captures afterwards. The probe's memory must therefore outlast the callback.
    a.m_On["frame"] = [&] {
        DestroyImmediately(a.GetObject());
        DestroyImmediately(b);
        AddProbe("d");
    };
    Take();
    RunFrames();
    // Component b loses its frame step because it is destroyed before its turn. The newcomer d is
    // enabled at once, but gets no frame step in the walk that created it: it starts afterwards
    // and joins in from the late step.
    EXPECT_THAT(Take(),
                ElementsAre("a.fixed", "b.fixed", "c.fixed", "a.frame", "a.disabled", "a.destroyed", "b.disabled",
                            "b.destroyed", "d.created", "d.enabled", "c.frame", "d.start", "c.late", "d.late"));
}

TEST_F(LifecycleTest, ALastCallbackMayDestroyAnAncestorOrRescueAChild)
{
    Start();
    const Ref<SceneObject> top = SceneObject::Create("top");
    Probe& middle = AddProbe(top->AddChild("middle"));
    const Ref<Probe> rescued = AddProbe(middle.GetObject().AddChild("rescued"));
    // Runs while middle is already being destroyed. The child leaves the hierarchy before top is
    // destroyed, so it survives, and destroying top must not destroy middle a second time.
    middle.m_On["destroyed"] = [&] {
        rescued->GetTransform().SetParent(nullptr);
        DestroyImmediately(*top);
    };
    Destroy(middle.GetObject());
    RunFrames();
    EXPECT_FALSE(top);
    EXPECT_TRUE(rescued->IsActiveAndEnabled());
    EXPECT_THAT(Take(), Contains("middle.destroyed").Times(1));
}

TEST_F(LifecycleTest, AnExceptionIsLoggedWithItsComponentAndTheFrameGoesOn)
{
    Start();
    AddProbe("thrower").m_On["frame"] = [] { throw std::runtime_error("boom"); };
    AddProbe("next");
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("boom"), HasSubstr("Probe"), HasSubstr("thrower"))));
    EXPECT_EQ(m_Log.back().type, LogType::Exception);
    EXPECT_THAT(m_Log.back().stackTrace, Not(IsEmpty()));
    // The exception ends only the one callback: the next component still gets its frame step, and
    // the thrower itself its late step.
    EXPECT_THAT(Take(), IsSupersetOf({"next.frame", "thrower.late"}));
}

TEST_F(LifecycleTest, EachCopyOfATemplateIsWiredToItselfAndPlacedBeforeItWakes)
{
    Start();
    std::vector<Vector3> seen;
    const Template pair("Pair", [&](SceneObject& a_Root) {
        // The function runs anew for each copy, so each callback captures the child of its own
        // copy.
        AddProbe(a_Root).m_On["created"] = [&seen, &child = a_Root.AddChild("child", {0, 0, 1})] {
            seen.push_back(child.GetTransform().Position());
        };
    });
    SceneObject& first = Instantiate(pair, {5, 0, 0}, Quaternion::Euler(0, 90, 0));
    Instantiate(first.GetTemplate());
    EXPECT_EQ(first.Name(), "Pair(Clone)");
    ASSERT_EQ(seen.size(), 2u);
    // The copy is placed before its callbacks run. Turned by 90 degrees, the child's offset (0, 0,
    // 1) points along +x, and added to (5, 0, 0) it gives (6, 0, 0).
    EXPECT_TRUE(test::IsNear(seen[0], {6, 0, 0}));
    EXPECT_TRUE(test::IsNear(seen[1], {0, 0, 1}));

    EXPECT_ANY_THROW(Instantiate(Template("Broken", [](SceneObject&) { throw std::runtime_error("half made"); })));
    // The object that was half built when the exception came must not stay in the scene.
    EXPECT_EQ(SceneManager::ActiveScene().RootObjects().size(), 2u);
}

TEST_F(LifecycleTest, DelayedCallsRunInGameTimeAndDieWithTheirComponent)
{
    Start();
    Probe& inactive = AddProbe("inactive");
    Probe& cancelled = AddProbe("cancelled");
    Probe& destroyed = AddProbe("destroyed");
    for (Probe* probe : {&inactive, &cancelled, &destroyed})
        probe->Invoke("Ping", 1);
    // Deactivating doesn't cancel a delayed call, so this is the one probe that still answers.
    inactive.GetObject().SetActive(false);
    cancelled.CancelInvoke("Ping");
    Destroy(destroyed.GetObject(), 0.5f);

    Time::SetScale(0.5f);
    // At half speed 1.9 s are 0.95 s of game time, just short of the delay of 1. The next 0.2 s
    // bring it to 1.05.
    RunSeconds(1.9f);
    EXPECT_THAT(m_Trace, Not(Contains(EndsWith(".ping"))));
    RunSeconds(0.2f);
    EXPECT_THAT(m_Trace, AllOf(Contains(EndsWith(".ping")).Times(1), Contains("inactive.ping")));
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPoseAndBadPosesAreRefused)
{
    Start();
    Transform& parent = SceneObject::Create().GetTransform();
    Transform& child = SceneObject::Create().GetTransform();
    parent.SetPositionAndRotation({1, 2, 3}, Quaternion::Euler(0, 90, 0));
    parent.SetLocalScale(Vector3::ONE * 2);
    child.SetPosition({3, 2, 3});
    child.SetParent(&parent);
    // The child is 2 units from the parent along +x, which is the parent's forward direction.
    // Divided by the scale of 2, that gives (0, 0, 1).
    EXPECT_TRUE(test::IsNear(child.LocalPosition(), {0, 0, 1}));
    EXPECT_TRUE(test::IsNear(child.Forward(), Vector3::FORWARD));
    EXPECT_TRUE(test::IsNear(child.WorldScale(), Vector3::ONE));

    const std::uint32_t version = child.Version();
    parent.Translate(Vector3::UP);
    // A child's version must change when its parent moves, even though its own local values stay
    // the same.
    EXPECT_NE(child.Version(), version);

    // This would close a loop in the hierarchy, and the next line sets a position that isn't a
    // number. Each is refused with an error, and the child keeps its place, one unit higher since
    // the parent moved.
    parent.SetParent(&child);
    child.SetPosition({NAN, 0, 0});
    EXPECT_THAT(TakeErrors(), SizeIs(2));
    EXPECT_TRUE(test::IsNear(child.Position(), {3, 3, 3}));
}

} // namespace
