#pragma once

#include "engine/scene/component.h"

namespace QNT {

/// Sends a message to another object at chosen moments of its own life. It is no error when nothing there knows it.
class SendMessageHelper : public engine::Component {
public:
    engine::Ref<engine::SceneObject> m_TargetObject;
    std::string m_MethodToCall;
    bool m_SendOnAwake = false;
    bool m_SendOnStart = false;
    bool m_SendOnEnable = false;
    bool m_SendOnDisable = false;
    bool m_SendOnDestroy = false;
    /// In game time.
    float m_SendOnStartDelay = 0;

    void DoSendMessage() { SendIf(true); }

private:
    void OnComponentCreated() override { SendIf(m_SendOnAwake); }
    void OnEnabled() override { SendIf(m_SendOnEnable); }
    void OnDisabled() override { SendIf(m_SendOnDisable); }
    void OnComponentDestroyed() override { SendIf(m_SendOnDestroy); }
    void OnStart() override;

    engine::Routine SendAfterStartDelay();
    void SendIf(bool a_Wanted);
};

} // namespace QNT
