#pragma once

#include "engine/scene/component.h"

namespace Corvel {

/// Turns someone round to face a place for a moment, as a story's shot asks, and back again the way he faced before.
/// Each turn blends over `m_Seconds` of game time and takes over from one under way.
class TurnToFace : public engine::Component {
public:
    engine::Ref<engine::Transform> m_Subject;
    engine::Vector3 m_Place;
    float m_Seconds = 0.5f;

    void Turn();
    void TurnBack() { BlendTo(m_Before); }

private:
    void BlendTo(engine::Quaternion a_To);

    engine::Quaternion m_Before;
};

} // namespace Corvel
