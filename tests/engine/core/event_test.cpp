/*
 * Pins down how an event behaves when its listeners change it, or destroy it, while it is being
 * fired, and what tells two subscriptions apart.
 */
#include "engine/core/event.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

struct Ear : Object {
    void Hear(int a_Value) { m_Sum += a_Value; }
    void HearTwice(int a_Value) { m_Sum += 2 * a_Value; }

    int m_Sum = 0;
};

TEST(EventTest, ChangesDuringAFiringSkipTheRemovedAndHoldBackTheAdded)
{
    Event<> event;
    std::string calls;
    // Declared ahead of the lambdas, which capture them by reference and read them only when
    // fired, after both are set.
    Event<>::Listener first, second;
    first = event.Subscribe([&] {
        calls += "1";
        event.Unsubscribe(first);
        event.Unsubscribe(second);
        event.Subscribe([&] { calls += "4"; });
    });
    second = event.Subscribe([&] { calls += "2"; });
    event.Subscribe([&] { calls += "3"; });
    event.Invoke();
    event.Invoke();
    // The first firing gives 1 and 3, as 2 is removed before its turn and 4 is held back; the
    // second gives 3 and 4.
    EXPECT_EQ(calls, "1334");
}

TEST(EventTest, IdentityIsTheTargetAndTheMethod)
{
    Event<int> event;
    Ear a, b;
    event.Subscribe(a, &Ear::Hear);
    event.Subscribe(a, &Ear::Hear);
    event.Subscribe(a, &Ear::HearTwice);
    event.Subscribe(b, &Ear::Hear);
    event.Unsubscribe(a, &Ear::Hear);
    event.Unsubscribe(b, &Ear::HearTwice);
    event.Invoke(1);
    // Duplicates are kept and one Unsubscribe removes one of them: 1 from Hear and 2 from
    // HearTwice. Removing what b had not subscribed changes nothing.
    EXPECT_EQ(a.m_Sum, 3);
    EXPECT_EQ(b.m_Sum, 1);
}

TEST(EventTest, AListenerMayDestroyALaterListenersTargetAndTheEventItself)
{
    auto event = std::make_unique<Event<int>>();
    auto ear = std::make_unique<Ear>();
    event->Subscribe([&](int) {
        ear.reset();
        // Invoke is still running here, so it must not touch the event's members after this
        // listener returns.
        event.reset();
    });
    event->Subscribe(*ear, [](int) { ADD_FAILURE() << "The subscription outlived its owner."; });
    event->Invoke(1);
    EXPECT_EQ(event, nullptr);
}

} // namespace
