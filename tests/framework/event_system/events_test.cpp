/*
 * Fires event assets and checks who answers, in what order and how often. Methods and listeners
 * add a mark to one shared string, so a whole firing reads as a word: "BA" means that B ran before
 * A. An event runs its methods, then the events chained to it, then its listeners, and goes
 * through each of these lists from the last entry to the first. Further tests cover the triggers
 * that fire events and the audio events, whose sounds are followed by the count of live ones.
 */
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/controls/button.h"
#include "framework/event_system/events/annotations.h"
#include "framework/event_system/events/audio_events.h"
#include "framework/event_system/events/event_listeners.h"
#include "framework/event_system/events/event_triggers.h"
#include "tests/support/engine_test.h"

using namespace engine;
using namespace QNT::EventSystem;
using testing::ElementsAre, testing::HasSubstr;

namespace {

struct EventAssetTest : test::EngineTest {
    // Runs whatever the test puts into m_Action. Assigning a new action replaces the one from
    // AddMethod, so such an action has to add its mark itself.
    struct Note : qntEventScriptableMethod {
        void Run(qntEvent&, Component&) override { m_Action(); }
        std::function<void()> m_Action;
    };

    void SetUp() override
    {
        Start();
        m_Runner = Spawn<qntEvent_DelayedCallback>();
        m_Event = Resources::Create<qntEvent>("Main");
    }

    Note& AddMethod(qntEvent& a_Event, char a_Mark)
    {
        auto& note = Resources::Create<Note>();
        note.m_Action = [this, a_Mark] { m_Order += a_Mark; };
        a_Event.m_methods.emplace_back(note);
        return note;
    }

    // The event is set in the recipe because the listener registers itself when it comes alive.
    // The subscribed action copies the mark, as it outlives this call.
    qntEvent_CallbackList_EventListener& AddListener(qntEvent& a_Event, char a_Mark)
    {
        const Template recipe("Listener", [&](SceneObject& a_Root) {
            auto& listener = a_Root.AddComponent<qntEvent_CallbackList_EventListener>();
            listener.m_event = a_Event;
            listener.m_events.Subscribe([this, a_Mark] { m_Order += a_Mark; });
        });
        return Instantiate(recipe).RequireComponent<qntEvent_CallbackList_EventListener>();
    }

    // Hands over the marks and empties the string, so that firings can be compared one by one. If
    // the event throws, the string is left as it is.
    std::string Fire()
    {
        m_Event->FireEvent(*m_Runner);
        return std::exchange(m_Order, {});
    }

    static SimpleAudioEvent& Sound(const char* a_Name)
    {
        auto& sound = Resources::Create<SimpleAudioEvent>();
        // 50 samples at 100 a second last half a second; the pitch fixed at 1 keeps it so.
        sound.m_clips = {AudioClip::FromSamples(a_Name, {.sampleRate = 100}, std::vector<float>(50))};
        sound.m_volume = sound.m_pitch = {1, 1};
        return sound;
    }

    Ref<qntEvent_DelayedCallback> m_Runner;
    Ref<qntEvent> m_Event;
    std::string m_Order;
};

TEST_F(EventAssetTest, MethodsThenChainedEventsThenListenersEachFromTheLast)
{
    AddMethod(*m_Event, 'A');
    AddMethod(*m_Event, 'B');
    for (const char* marks : {"eE", "fF"}) {
        auto& chained = Resources::Create<qntEvent>();
        AddMethod(chained, marks[0]);
        AddListener(chained, marks[1]);
        m_Event->m_otherEventsToFire.emplace_back(chained);
    }
    // Registers a second time, yet its mark must appear once.
    AddListener(*m_Event, '1').RegisterListener();
    auto& second = AddListener(*m_Event, '2');
    // B and A are the methods; f and F are the method and listener of the event chained last, e
    // and E those of the first; then come the listeners 2 and 1.
    EXPECT_EQ(Fire(), "BAfFeE21");
    second.SetEnabled(false);
    EXPECT_EQ(Fire(), "BAfFeE1");
}

TEST_F(EventAssetTest, WhatIsRemovedDuringAFiringIsSkippedAndNothingRunsTwice)
{
    AddMethod(*m_Event, 'A');
    AddMethod(*m_Event, 'B');
    AddMethod(*m_Event, 'C').m_Action = [&] {
        m_Order += 'C';
        // Removes A while A is still to come, and the entries behind it move down by one. B must
        // still run, and A must not.
        m_Event->m_methods.erase(m_Event->m_methods.begin());
    };
    AddListener(*m_Event, '1');
    auto& second = AddListener(*m_Event, '2');
    auto& third = AddListener(*m_Event, '3');
    AddListener(*m_Event, '4');
    // Destroys a listener whose turn is still to come, and adds one that has to wait for the next
    // firing. Switching itself off keeps this action from running again, when "second" would no
    // longer exist.
    third.m_events.Subscribe([&] {
        DestroyImmediately(second);
        third.SetEnabled(false);
        AddListener(*m_Event, '5');
    });
    EXPECT_EQ(Fire(), "CB431");
    // The methods are now B and C. C runs first and removes B, so B leaves no mark.
    EXPECT_EQ(Fire(), "C541");
}

TEST_F(EventAssetTest, AMethodThatRemovesItselfAndAnEarlierOneRepeatsNone)
{
    AddMethod(*m_Event, 'A');
    AddMethod(*m_Event, 'B');
    AddMethod(*m_Event, 'C').m_Action = [&] {
        m_Order += 'C';
        // Leaves B and D. D has already run but now stands at index 1, just below the place of C,
        // so going on by index alone would run it twice and give "DCD".
        m_Event->m_methods = {m_Event->m_methods[1], m_Event->m_methods[3]};
    };
    AddMethod(*m_Event, 'D');
    EXPECT_EQ(Fire(), "DCB");
}

TEST_F(EventAssetTest, ACycleIsRefusedAndAnExceptionLeavesTheEventUsable)
{
    auto& other = Resources::Create<qntEvent>();
    auto& log = Resources::Create<qntDebugLogMethod>();
    log.m_logMessage = "hello";
    other.m_methods = {log};
    other.m_otherEventsToFire = {m_Event};
    m_Event->m_otherEventsToFire = {other};
    AddListener(*m_Event, '1');
    // Main fires the other event, which logs and then tries to fire Main again. That inner firing
    // is refused with an error naming Main, while the outer one goes on to its listener.
    EXPECT_EQ(Fire(), "1");
    EXPECT_EQ(CountLogged(" Event: hello"), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Main")));

    other.m_otherEventsToFire.clear();
    AddMethod(other, 'x').m_Action = [] { throw std::runtime_error("stop"); };
    // An event still marked as firing after the exception would be refused the next time as if it
    // were a cycle.
    EXPECT_THROW(Fire(), std::runtime_error);
    other.m_methods.clear();
    EXPECT_EQ(Fire(), "1");
}

TEST_F(EventAssetTest, KeysButtonsAndDelaysFire)
{
    AddMethod(*m_Event, 'x');
    Spawn<qntEvent_AnyKeyTrigger>().m_eventObject = m_Event;
    PressKey(Key::J);
    auto& button = Spawn<Button>();
    button.GetObject().AddComponent<qntEvent_ButtonTrigger>().m_eventObject = m_Event;
    button.m_OnClick.Invoke();
    m_Runner->RegisterCallback([&] { m_Order += "later"; }, 0.5f);
    m_Runner->RegisterCallback([&] { m_Order += "now"; }, 0);
    RunSeconds(0.45f);
    // The two marks come from the key and the button. "now" was registered after "later" but is
    // due first, and at 0.45 seconds the delay of 0.5 has not run out.
    EXPECT_EQ(m_Order, "xxnow");
    RunSeconds(0.1f);
    EXPECT_EQ(m_Order, "xxnowlater");
}

TEST_F(EventAssetTest, ATagProfileFiresAtItsMomentsAndOnlyForItsTag)
{
    using enum TriggerWithTag_CollisionProfile::TRIGGER;
    AddMethod(*m_Event, 'x');
    auto& profile = Resources::Create<TriggerWithTag_CollisionProfile>();
    profile.m_tagToTrigger = "Wanted";
    Instantiate(Template("Volume", [&](SceneObject& a_Root) {
        a_Root.AddComponent<BoxCollider>().SetEnabled(false);
        auto& trigger = a_Root.AddComponent<qntEvent_CollisionTrigger>();
        trigger.m_eventObject = m_Event;
        trigger.m_collisionProfile = profile;
    }));
    SceneObject& visitor = Spawn<SphereCollider>().GetObject();
    const auto visit = [&] {
        // Enters the volume, stays for a frame and leaves; a bar closes each frame. Ending outside
        // lets the next visit begin with an entry again.
        for (const float x : {0, 0, 9}) {
            visitor.GetTransform().SetPosition({x, 0, 0});
            RunFrames();
            m_Order += '|';
        }
        return std::exchange(m_Order, {});
    };
    profile.m_triggerSettings = ON_ALL;
    // Without the wanted tag nothing fires, even with all moments switched on.
    EXPECT_EQ(visit(), "|||");
    visitor.SetTag("Wanted");
    for (const auto& [setting, expected] : {std::pair{ON_ENTER, "x|||"},
                                            {ON_STAY, "|x||"},
                                            {ON_EXIT, "||x|"},
                                            {ON_ENTER_EXIT, "x||x|"},
                                            {ON_ALL, "x|x|x|"}}) {
        profile.m_triggerSettings = setting;
        EXPECT_EQ(visit(), expected);
    }
}

TEST_F(EventAssetTest, HiddenCarriersOutliveTheSceneAndAreAllReclaimed)
{
    SimpleAudioEvent& sound = Sound("Tick");
    sound.FireEvent(*m_Runner);
    sound.m_dontDestroyUntilFinished = true;
    sound.FireEvent(*m_Runner);
    Resources::Create<SimpleAudioEvent>().FireEvent(*m_Runner);
    SceneManager::Load("Test");
    RunSeconds(0.3f);
    // Both half-second sounds are still live 0.3 seconds after the load, with or without the flag,
    // and gone at 0.6. The event without clips must not fail or leave anything behind.
    EXPECT_EQ(Audio::LiveCount(), 2u);
    RunSeconds(0.3f);
    EXPECT_EQ(Audio::LiveCount(), 0u);
}

TEST_F(EventAssetTest, ACompositeChoosesByWeight)
{
    auto& composite = Resources::Create<CompositeAudioEvent>();
    composite.m_Entries = {{Sound("rare"), 1}, {Sound("common"), 3}};
    auto& source = Spawn<AudioSource>();
    int rare = 0;
    for (int play = 0; play < 1000; ++play) {
        composite.Play(&source);
        rare += source.m_Clip->Name() == "rare";
    }
    // A weight of 1 out of 4 gives 250 of 1000 plays; 50 is more than three standard deviations of
    // about 14.
    EXPECT_NEAR(rare, 250, 50);
}

} // namespace
