/*
 * Supplies the moments at which triggers fire: a key press seen in a frame, a click on the button
 * beside the component, and contacts that pass a tag profile. The profile turns its collider into
 * a trigger in Setup. Its three collider overloads each pass their moment to Act, which alone
 * decides whether the action is called.
 */
#include "framework/event_system/events/event_triggers.h"

#include "engine/core/errors.h"
#include "engine/input/input.h"
#include "engine/ui/controls/button.h"

using namespace engine;

namespace QNT::EventSystem {

void qntEvent_AnyKeyTrigger::OnFrame()
{
    if (Input::AnyKeyDown())
        Fire();
}

void qntEvent_ButtonTrigger::OnComponentCreated()
{
    RequireComponent<Button>().m_OnClick.Subscribe(*this, [this] { Fire(); });
}

void TriggerWithTag_CollisionProfile::Setup(Collider& a_Collider)
{
    a_Collider.SetEnabled(true);
    a_Collider.m_IsTrigger = true;
}

void TriggerWithTag_CollisionProfile::OnEnter(const Collision&, const Action&)
{
    throw NotImplementedError("A tag profile takes no solid contacts.");
}

void TriggerWithTag_CollisionProfile::OnExit(const Collision&, const Action&)
{
    throw NotImplementedError("A tag profile takes no solid contacts.");
}

void TriggerWithTag_CollisionProfile::OnStay(const Collision&, const Action&)
{
    throw NotImplementedError("A tag profile takes no solid contacts.");
}

void TriggerWithTag_CollisionProfile::OnEnter(Collider& a_Other, const Action& a_Action)
{
    Act(TRIGGER::ON_ENTER, a_Other, a_Action);
}

void TriggerWithTag_CollisionProfile::OnExit(Collider& a_Other, const Action& a_Action)
{
    Act(TRIGGER::ON_EXIT, a_Other, a_Action);
}

void TriggerWithTag_CollisionProfile::OnStay(Collider& a_Other, const Action& a_Action)
{
    Act(TRIGGER::ON_STAY, a_Other, a_Action);
}

void TriggerWithTag_CollisionProfile::Act(TRIGGER a_Moment, const Collider& a_Other, const Action& a_Action) const
{
    // With ON_ENTER_EXIT set, an exit passes by the last test and a stay fails all three. Ruling
    // out ON_STAY is enough there, because the overloads above pass in only enter, exit or stay.
    const bool wanted = m_triggerSettings == a_Moment || m_triggerSettings == TRIGGER::ON_ALL ||
                        (m_triggerSettings == TRIGGER::ON_ENTER_EXIT && a_Moment != TRIGGER::ON_STAY);
    if (wanted && a_Other.GetObject().Tag() == m_tagToTrigger)
        a_Action();
}

} // namespace QNT::EventSystem
