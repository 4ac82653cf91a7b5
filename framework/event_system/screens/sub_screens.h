#pragma once

#include "framework/event_system/screens/qnt_event_ui_screen_canvas.h"

namespace QNT::EventSystem {

/// A panel inside a screen canvas, with a nested canvas and a raycaster of its own. The sub-screens of
/// one screen canvas form a stack, of which only the top is shown.
class qntEventUI_SubScreenCanvas : public qntEventUI_EnforceCanvasHierarchy {
public:
    engine::Event<> OnReceiveFocusEvent;
    engine::Event<> OnLoseFocusEvent;

    /// Opens whenever the component is enabled.
    bool m_startOpen = false;

    /// Those that are left empty are looked up when the component is created.
    engine::Ref<qntEventUI_ScreenCanvas> m_parentCanvas;
    engine::Ref<engine::Canvas> m_uiCanvas;
    engine::Ref<engine::GraphicRaycaster> m_graphicsRaycaster;

    /// Goes on top of the stack, and hides the sub-screen that was there.
    void Open();

    /// Hides it. Only the top leaves the stack: a lower one is shown again when those above it close.
    void Close();
    void SetupScreenState();

    // These show and hide it, and leave the stack alone.
    virtual void OpenScreen();
    virtual void CloseScreen();
    virtual void EnableScreen(bool a_Enable);

    /// Enables or disables every control below it.
    virtual void SetSelectableState(bool a_State);

    int CanvasSortOrder() const { return m_uiCanvas->SortingOrder(); }
    void SetCanvasSortOrder(int a_Order);

private:
    void OnComponentCreated() override;
    void OnEnabled() override;
    void SetShown(bool a_Shown);

    std::string m_screenName;
    std::vector<engine::Ref<engine::Selectable>> m_selectableUI;
};

/// Keeps one stack of sub-screens for each screen canvas.
class qntEventUI_SubScreenManager {
public:
    static void NotifiedSubscreenOpened(qntEventUI_SubScreenCanvas& a_SubScreen,
                                        const qntEventUI_ScreenCanvas& a_Parent);
    static void NotifiedSubscreenClosed(const qntEventUI_SubScreenCanvas& a_SubScreen,
                                        const qntEventUI_ScreenCanvas& a_Parent);
};

} // namespace QNT::EventSystem
