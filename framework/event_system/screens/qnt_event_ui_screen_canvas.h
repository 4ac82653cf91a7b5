#pragma once

#include "engine/core/event.h"
#include "engine/ui/canvas.h"

#include <functional>

namespace engine {
class Selectable;
}

namespace QNT::EventSystem {

class qntEvent_UI_Transition;
class qntEventUI_Screen;

/// On the root of a screen's template. Showing and hiding switch only the canvas component, so the
/// object stays active and its routines go on.
class qntEventUI_ScreenCanvas : public engine::Component {
public:
    /// The screen whose template this is.
    engine::Ref<qntEventUI_Screen> m_screenObject;

    engine::Event<> ReceiveFocusEvent;
    engine::Event<> LoseFocusEvent;

    qntEventUI_Screen* ScreenOwner() const { return m_screenObject.Get(); }

    /// Notes the controls that are active now, and prepares the transition, if there is one.
    void SetUp(qntEvent_UI_Transition* a_Transition);
    void SetCameraRenderMode(engine::RenderMode a_Mode, engine::Camera* a_Camera);
    void SetCanvasSortOrder(int a_Order, float a_PlaneDistance);

    /// Without a transition these call back at once.
    void OpenTransition(std::function<void()> a_Callback);
    void CloseTransition(std::function<void()> a_Callback);

    void Disable();
    void Undisable();
    void Hide();
    void Unhide();

    void EnableCanvas(bool a_Enable);
    void EnableSelectables(bool a_Enable);
    void ReceiveFocus() { ReceiveFocusEvent.Invoke(); }
    void LoseFocus() { LoseFocusEvent.Invoke(); }

private:
    void OnEnabled() override;

    engine::Ref<engine::Canvas> m_uiCanvas;
    engine::Ref<qntEvent_UI_Transition> m_transition;
    std::vector<engine::Ref<engine::Selectable>> m_selectables;
};

/// Base of the components that only make sense below a screen canvas.
class qntEventUI_EnforceCanvasHierarchy : public engine::Component {
protected:
    /// Finds the screen that this component is a part of. False, after a logged error, outside any screen canvas.
    bool BaseAwake();

    engine::Ref<qntEventUI_Screen> m_screenOwnerReference;
};

} // namespace QNT::EventSystem
