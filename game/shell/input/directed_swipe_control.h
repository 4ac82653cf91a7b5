#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Corvel {

/// Turns one press and drag, of the mouse or a finger, into one direction on the screen.
class DirectedSwipeControl : public engine::Component {
public:
    using Listener = engine::Delegate<void(engine::Vector3)>;

    /// How many pixels the pointer travels before the swipe fires.
    float m_SwipeDetectionThreshold = 0;

    /// The listener is given the normalised direction, with z = 0.
    void AddListener(Listener a_Listener) { m_SwipeAction.Subscribe(std::move(a_Listener)); }
    void RemoveListener(const Listener& a_Listener) { m_SwipeAction.Unsubscribe(a_Listener); }

private:
    void OnFrame() override;
    void LookForStart();

    engine::Event<engine::Vector3> m_SwipeAction;
    bool m_IsSwiping = false;
    engine::Vector3 m_StartInputPosition;
    int m_TouchId = 0;
};

} // namespace Corvel
