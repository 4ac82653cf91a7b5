#pragma once

#include "engine/scene/component.h"

namespace Corvel {

/// A trigger that sends a rider back up the slope, keeping their offset from it, so that the slope never ends.
class DunesResetVolume : public engine::Component {
public:
    engine::Ref<engine::Transform> m_ResetRoot;

    /// The volume that riders arrive in, if there is one.
    engine::Ref<DunesResetVolume> m_OppositeVolume;

    bool CanReset() const { return m_CanReset; }
    void SetCanReset(bool a_CanReset) { m_CanReset = a_CanReset; }
    engine::Vector3 ResetRootPosition() const { return m_ResetRoot->Position(); }

    /// Disarms the opposite volume until the rider has left it.
    void OnReset()
    {
        if (m_OppositeVolume)
            m_OppositeVolume->SetCanReset(false);
    }

    /// Where a reset puts something that is now at `a_Position`.
    engine::Vector3 Relocated(engine::Vector3 a_Position) const
    {
        return ResetRootPosition() + (a_Position - GetTransform().Position());
    }

private:
    void OnComponentCreated() override { m_CanReset = true; }

    bool m_CanReset = false;
};

} // namespace Corvel
