#pragma once

#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class Selectable;
} // namespace engine

namespace Corvel {

class FadeInOut;

/// One of a menu's full-screen panels, of which one is active at a time. It sits beside a canvas group
/// and its `FadeInOut`. Using the pointer clears the selection, and the next key or pad input brings
/// it back on the first button.
class MenuScreen : public engine::Component {
public:
    engine::Ref<engine::Selectable> m_FirstSelectedButton;

    /// Activates the screen and fades it in from nothing.
    void Show();

    /// Fades this screen out, deactivates it, and shows the other.
    void TransitionToScreen(MenuScreen& a_Screen);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnComponentCreated() override;
    void OnFrame() override;
    virtual void OnShowFadeComplete() {}

    engine::CanvasGroup& Group() const { return *m_CanvasGroup; }

    /// "UICancel" counts only while the screen takes input; "Back" always does.
    bool IsAskedToGoBack() const;

private:
    void OnControllerConnected();

    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    engine::Ref<FadeInOut> m_FadeInOut;
    bool m_ResetAxisControls = false;
};

} // namespace Corvel
