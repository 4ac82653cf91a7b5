#pragma once

#include "framework/event_system/screens/qnt_event_ui_screen_canvas.h"
#include "framework/event_system/transitions/tween_component.h"

namespace QNT::EventSystem {

class qntEventUI_ScreenObject;
class qntEventUI_SubScreenCanvas;

/// Base of the components that act on a click of the button beside them.
class qntEventUI_ButtonBase : public qntEventUI_EnforceCanvasHierarchy {
    void OnComponentCreated() override;
    virtual void OnClick() = 0;
};

/// Opens a screen as a child of the screen that the button is on, or closes it.
class qntEventUI_ScreenTransition_Button : public qntEventUI_ButtonBase {
public:
    engine::Ref<qntEventUI_ScreenObject> m_screenToUpdate;
    SCREEN_TRANSITION m_transition = SCREEN_TRANSITION::OPEN;

private:
    void OnClick() override;
};

/// Does the two in turn. It counts only its own clicks, so a screen that was closed by other means
/// takes two to open again.
class qntEventUI_ScreenTransition_ToggleButton : public qntEventUI_ButtonBase {
public:
    engine::Ref<qntEventUI_ScreenObject> m_screenToUpdate;

private:
    void OnClick() override;

    bool m_isOpened = false;
};

class qntEventUI_SubScreenTransition_Button : public qntEventUI_ButtonBase {
public:
    engine::Ref<qntEventUI_SubScreenCanvas> m_screenToUpdate;
    SCREEN_TRANSITION m_transition = SCREEN_TRANSITION::OPEN;

private:
    void OnClick() override;
};

} // namespace QNT::EventSystem
