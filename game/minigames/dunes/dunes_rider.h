#pragma once

#include "engine/physics/contacts.h"

namespace engine {
class Camera;
}

namespace Corvel {

class DunesResetVolume;

/// What both riders of the dunes do: carry the camera along, and obey the reset volumes.
class DunesRider : public engine::Component, public engine::ITriggerListener {
public:
    /// Keeps the offset that it has when the rider is created.
    engine::Ref<engine::Camera> m_Camera;

protected:
    void OnComponentCreated() override;
    void OnLateFrame() override;
    virtual void MoveUpTheSlope(const DunesResetVolume& a_Volume) = 0;

private:
    void OnTriggerEnter(engine::Collider& a_Other) override;
    void OnTriggerExit(engine::Collider& a_Other) override;

    engine::Vector3 m_RelativeCameraPosition;
};

} // namespace Corvel
