/*
 * Connects input, buttons and physics contacts to events. Each concrete trigger waits for its own
 * signal and ends in Fire, which runs the assigned event with the trigger as its runner. For
 * contacts the decision lies in a separate asset: the collision trigger hands each engine callback
 * to its profile together with an action, and the event fires only if the profile calls that
 * action.
 */
#pragma once

#include "engine/physics/contacts.h"
#include "framework/event_system/events/qnt_event.h"

namespace QNT::EventSystem {

/// Base of the components that fire an event, with themselves as its runner.
class EventTrigger : public engine::Component {
public:
    // Must be assigned before the first signal arrives, since Fire uses it without a test.
    engine::Ref<qntEventBase> m_eventObject;

protected:
    void Fire() { m_eventObject->FireEvent(*this); }
};

class qntEvent_AnyKeyTrigger : public EventTrigger {
    void OnFrame() override;
};

/// Beside a button.
class qntEvent_ButtonTrigger : public EventTrigger {
    void OnComponentCreated() override;
};

/// Decides which contacts of a `qntEvent_CollisionTrigger` fire its event, by calling the action for them.
class qntEvent_CollisionProfile : public engine::DataAsset {
public:
    using Action = std::function<void()>;

    // Called from the trigger's OnComponentCreated, to put the collider into the state that the
    // profile's other methods expect.
    virtual void Setup(engine::Collider& a_Collider) = 0;
    // Solid contacts come as a Collision and trigger contacts as a Collider, so the overload that
    // is called tells the two kinds apart.
    virtual void OnEnter(const engine::Collision& a_Collision, const Action& a_Action) = 0;
    virtual void OnExit(const engine::Collision& a_Collision, const Action& a_Action) = 0;
    virtual void OnStay(const engine::Collision& a_Collision, const Action& a_Action) = 0;
    virtual void OnEnter(engine::Collider& a_Other, const Action& a_Action) = 0;
    virtual void OnExit(engine::Collider& a_Other, const Action& a_Action) = 0;
    virtual void OnStay(engine::Collider& a_Other, const Action& a_Action) = 0;
};

/// Makes the collider a trigger that answers to objects with one tag. Solid contacts throw.
class TriggerWithTag_CollisionProfile : public qntEvent_CollisionProfile {
public:
    // The first three values double as the moment that is passed to Act; ON_ENTER_EXIT and ON_ALL
    // serve only as settings.
    enum class TRIGGER { ON_ENTER, ON_EXIT, ON_STAY, ON_ENTER_EXIT, ON_ALL };

    std::string m_tagToTrigger;
    TRIGGER m_triggerSettings = TRIGGER::ON_ENTER;

    void Setup(engine::Collider& a_Collider) override;
    void OnEnter(const engine::Collision&, const Action&) override;
    void OnExit(const engine::Collision&, const Action&) override;
    void OnStay(const engine::Collision&, const Action&) override;
    void OnEnter(engine::Collider& a_Other, const Action& a_Action) override;
    void OnExit(engine::Collider& a_Other, const Action& a_Action) override;
    void OnStay(engine::Collider& a_Other, const Action& a_Action) override;

private:
    void Act(TRIGGER a_Moment, const engine::Collider& a_Other, const Action& a_Action) const;
};

/// Beside a collider.
class qntEvent_CollisionTrigger : public EventTrigger,
                                  public engine::ICollisionListener,
                                  public engine::ITriggerListener {
public:
    engine::Ref<qntEvent_CollisionProfile> m_collisionProfile;

private:
    // The profile has to be assigned by this point, and a collider has to be on the same object.
    void OnComponentCreated() override { m_collisionProfile->Setup(RequireComponent<engine::Collider>()); }
    void OnCollisionEnter(const engine::Collision& a_Hit) override { m_collisionProfile->OnEnter(a_Hit, Firing()); }
    void OnCollisionExit(const engine::Collision& a_Hit) override { m_collisionProfile->OnExit(a_Hit, Firing()); }
    void OnCollisionStay(const engine::Collision& a_Hit) override { m_collisionProfile->OnStay(a_Hit, Firing()); }
    void OnTriggerEnter(engine::Collider& a_Other) override { m_collisionProfile->OnEnter(a_Other, Firing()); }
    void OnTriggerExit(engine::Collider& a_Other) override { m_collisionProfile->OnExit(a_Other, Firing()); }
    void OnTriggerStay(engine::Collider& a_Other) override { m_collisionProfile->OnStay(a_Other, Firing()); }

    // The action holds a bare pointer to this trigger, so a profile may call it during the contact
    // callback but must not keep it beyond the trigger's life.
    qntEvent_CollisionProfile::Action Firing()
    {
        return [this] { Fire(); };
    }
};

} // namespace QNT::EventSystem
