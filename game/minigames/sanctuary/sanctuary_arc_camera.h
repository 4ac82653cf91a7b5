#pragma once

#include "engine/scene/component.h"

namespace Corvel {

/// Looks through the focus at a far point, so that point stays in the middle of the view however high he flies.
class SanctuaryArcCamera : public engine::Component {
public:
    float m_CameraDistance = 0;
    engine::Ref<engine::Transform> m_Focus, m_HorizonPoint;

private:
    void OnLateFrame() override
    {
        const engine::Vector3 focus = m_Focus->Position();
        GetTransform().SetPosition(focus + (focus - m_HorizonPoint->Position()).Normalised() * m_CameraDistance);
        GetTransform().LookAt(focus);
    }
};

} // namespace Corvel
