#pragma once

#include "engine/core/event.h"
#include "engine/physics/contacts.h"

namespace Corvel {

class CorvelCharacter;

/// An area of a hub that becomes active when the boy walks in, or as soon afterwards as no menu is open.
/// It sits beside a collider, which it makes a trigger.
class HotSpot : public engine::Component, public engine::ITriggerListener {
public:
    engine::Event<> m_OnHotspotEnter;
    engine::Event<> m_OnHotspotEnterOnce;
    engine::Event<> m_OnHotspotLeave;
    engine::Event<> m_OnHotspotLeaveOnce;

    /// The callback, if any, tells of the interaction's end: at once when the hotspot is not active.
    void Interact(engine::Delegate<void()> a_Callback, CorvelCharacter& a_Character);

protected:
    void OnStart() override;
    void OnFrame() override;
    virtual void InteractAction(CorvelCharacter& a_Character) = 0;
    virtual void StopInteraction() = 0;
    void OnDisabled() override { FireCallback(); }

    bool IsActive() const { return m_isActive; }

    /// The callback stays stored.
    void FireCallback();

private:
    void OnTriggerEnter(engine::Collider& a_Other) override;
    void OnTriggerExit(engine::Collider& a_Other) override;

    engine::Delegate<void()> m_callback;
    bool m_isActive = false;
    bool m_HotspotEnteredOnce = false;
    bool m_HotspotLeftOnce = false;
    bool m_ActivateWhenAvailable = false;
};

/// Only raises its callback lists.
class WorldSpaceTextHotspot : public HotSpot {
private:
    void InteractAction(CorvelCharacter&) override {}
    void StopInteraction() override {}
};

} // namespace Corvel
