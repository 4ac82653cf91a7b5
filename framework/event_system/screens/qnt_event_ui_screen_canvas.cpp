/*
 * Switches a screen's canvas and controls on and off, and runs opening and closing through the
 * optional transition. SetUp has to come before these: it gathers the controls that Disable and
 * Undisable act on, and stores the transition. Hide and Disable both give up focus, but the first
 * switches off the canvas and the second only the controls. Components below the canvas find their
 * screen through BaseAwake.
 */
#include "framework/event_system/screens/qnt_event_ui_screen_canvas.h"

#include "engine/ui/controls/selectable.h"
#include "framework/event_system/transitions/screen_transitions.h"

using namespace engine;

namespace QNT::EventSystem {

void qntEventUI_ScreenCanvas::OnEnabled()
{
    // The methods that touch the canvas ignore calls until this has run, so it must come before
    // SetUp.
    if (!m_uiCanvas)
        m_uiCanvas = GetComponent<Canvas>();
}

void qntEventUI_ScreenCanvas::SetUp(qntEvent_UI_Transition* a_Transition)
{
    const std::vector<Selectable*> selectables = GetObject().GetComponentsInChildren<Selectable>();
    m_selectables.assign(selectables.begin(), selectables.end());
    if (a_Transition) {
        m_transition = a_Transition;
        a_Transition->SetupTransition(*this);
    }
    EnableCanvas(true);
}

void qntEventUI_ScreenCanvas::SetCameraRenderMode(RenderMode a_Mode, Camera* a_Camera)
{
    if (!m_uiCanvas)
        return;
    m_uiCanvas->SetRenderMode(a_Mode);
    if (a_Mode != RenderMode::Overlay)
        m_uiCanvas->SetWorldCamera(a_Camera);
}

void qntEventUI_ScreenCanvas::SetCanvasSortOrder(int a_Order, float a_PlaneDistance)
{
    if (!m_uiCanvas)
        return;
    m_uiCanvas->SetSortingOrder(a_Order);
    m_uiCanvas->SetPlaneDistance(a_PlaneDistance);
}

void qntEventUI_ScreenCanvas::OpenTransition(std::function<void()> a_Callback)
{
    // Shown and focused first, so that the transition plays on a visible canvas.
    Unhide();
    if (m_transition)
        m_transition->OpenTransition(*this, std::move(a_Callback));
    else
        a_Callback();
}

void qntEventUI_ScreenCanvas::CloseTransition(std::function<void()> a_Callback)
{
    LoseFocus();
    const auto finish = [self = Ref(this), callback = std::move(a_Callback)] {
        // Runs only when the transition ends, so the canvas stays visible during it, and is
        // already off when the callback reports the screen closed.
        self->EnableCanvas(false);
        callback();
    };
    if (m_transition)
        m_transition->CloseTransition(*this, finish);
    else
        finish();
}

void qntEventUI_ScreenCanvas::Disable()
{
    LoseFocus();
    EnableSelectables(false);
}

void qntEventUI_ScreenCanvas::Undisable()
{
    ReceiveFocus();
    EnableSelectables(true);
}

void qntEventUI_ScreenCanvas::Hide()
{
    LoseFocus();
    EnableCanvas(false);
}

void qntEventUI_ScreenCanvas::Unhide()
{
    ReceiveFocus();
    EnableCanvas(true);
}

void qntEventUI_ScreenCanvas::EnableCanvas(bool a_Enable)
{
    if (m_uiCanvas)
        m_uiCanvas->SetEnabled(a_Enable);
}

void qntEventUI_ScreenCanvas::EnableSelectables(bool a_Enable)
{
    for (const Ref<Selectable>& selectable : m_selectables) {
        // A control may have been destroyed since SetUp gathered it.
        if (selectable)
            selectable->SetInteractable(a_Enable);
    }
}

bool qntEventUI_EnforceCanvasHierarchy::BaseAwake()
{
    const auto* canvas = GetObject().GetComponentInParent<qntEventUI_ScreenCanvas>();
    if (canvas)
        m_screenOwnerReference = canvas->m_screenObject;
    else
        Log::Error(fmt::format("[{}] must be below a qntEventUI_ScreenCanvas.", Name()), this);
    return canvas != nullptr;
}

} // namespace QNT::EventSystem
