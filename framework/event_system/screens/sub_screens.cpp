/*
 * Shows the sub-screens of a screen canvas one at a time, by means of a stack for each parent
 * canvas. Open hides the top entry and pushes the new one; Close pops the top and shows the one
 * beneath. OpenScreen and CloseScreen only change what is seen and fire the focus events, leaving
 * the stack as it is. OnComponentCreated has to come first, since it finds the parent canvas and
 * the components that showing needs.
 */
#include "framework/event_system/screens/sub_screens.h"

#include "engine/core/per_run.h"
#include "engine/ui/controls/selectable.h"

#include <map>

using namespace engine;

namespace QNT::EventSystem {
namespace {

using Stack = std::vector<Ref<qntEventUI_SubScreenCanvas>>;

struct SubScreenState {
    /// By the screen canvas's handle, which a later canvas cannot have too, as it could its address.
    std::map<std::pair<std::uint32_t, std::uint32_t>, Stack> m_subscreenStacks;
};

Stack& StackOf(const qntEventUI_ScreenCanvas& a_Parent)
{
    const Handle handle = a_Parent.GetHandle();
    // Creates an empty stack at the first use of a canvas; a map keeps the returned reference
    // valid when stacks are added for others.
    Stack& stack = PerRun<SubScreenState>().m_subscreenStacks[{handle.slot, handle.generation}];
    // Destroyed entries are dropped first, so that callers can dereference the top.
    if (std::erase(stack, Ref<qntEventUI_SubScreenCanvas>()) > 0)
        Log::Error(fmt::format("A sub-screen of [{}] was destroyed while it was on the stack.", a_Parent.Name()),
                   &a_Parent);
    return stack;
}

} // namespace

void qntEventUI_SubScreenCanvas::OnComponentCreated()
{
    m_screenName = Name();
    if (!m_parentCanvas)
        m_parentCanvas = GetObject().GetComponentInParent<qntEventUI_ScreenCanvas>();
    if (!m_uiCanvas) {
        m_uiCanvas = RequireComponent<Canvas>();
        m_uiCanvas->SetOverrideSorting(true);
    }
    if (!m_graphicsRaycaster)
        m_graphicsRaycaster = RequireComponent<GraphicRaycaster>();
    const std::vector<Selectable*> selectables = GetObject().GetComponentsInChildren<Selectable>(true);
    m_selectableUI.assign(selectables.begin(), selectables.end());
}

void qntEventUI_SubScreenCanvas::OnEnabled()
{
    m_screenName = Name();
    SetupScreenState();
}

void qntEventUI_SubScreenCanvas::SetupScreenState()
{
    // CloseScreen, not Close: a closed start must not pop the stack and show another sub-screen.
    if (m_startOpen)
        Open();
    else
        CloseScreen();
}

void qntEventUI_SubScreenCanvas::Open()
{
    if (!m_parentCanvas) {
        Log::Error(fmt::format("Sub-screen [{}] must be below a qntEventUI_ScreenCanvas.", m_screenName), this);
        return;
    }
    // Comes first, so that the previous sub-screen loses focus before this one receives it.
    qntEventUI_SubScreenManager::NotifiedSubscreenOpened(*this, *m_parentCanvas);
    OpenScreen();
}

void qntEventUI_SubScreenCanvas::Close()
{
    if (m_parentCanvas)
        qntEventUI_SubScreenManager::NotifiedSubscreenClosed(*this, *m_parentCanvas);
    CloseScreen();
}

void qntEventUI_SubScreenCanvas::OpenScreen()
{
    SetShown(true);
    OnReceiveFocusEvent.Invoke();
}

void qntEventUI_SubScreenCanvas::CloseScreen()
{
    SetShown(false);
    OnLoseFocusEvent.Invoke();
}

void qntEventUI_SubScreenCanvas::EnableScreen(bool a_Enable)
{
    if (a_Enable)
        OpenScreen();
    else
        CloseScreen();
}

void qntEventUI_SubScreenCanvas::SetShown(bool a_Shown)
{
    GetObject().SetName(m_screenName + (a_Shown ? " [OPEN]" : " [CLOSED]"));
    m_uiCanvas->SetEnabled(a_Shown);
    m_graphicsRaycaster->SetEnabled(a_Shown);
}

void qntEventUI_SubScreenCanvas::SetSelectableState(bool a_State)
{
    for (const Ref<Selectable>& selectable : m_selectableUI) {
        if (selectable)
            selectable->SetEnabled(a_State);
    }
}

void qntEventUI_SubScreenCanvas::SetCanvasSortOrder(int a_Order)
{
    // Repeated, because creation sets the override only on a canvas it looked up itself, not on
    // one assigned beforehand.
    m_uiCanvas->SetOverrideSorting(true);
    m_uiCanvas->SetSortingOrder(a_Order);
}

void qntEventUI_SubScreenManager::NotifiedSubscreenOpened(qntEventUI_SubScreenCanvas& a_SubScreen,
                                                          const qntEventUI_ScreenCanvas& a_Parent)
{
    Stack& stack = StackOf(a_Parent);
    if (!stack.empty()) {
        // Compares only the top. With [main, shop], opening main gives [main, shop, main] and
        // sorting order 3; closing it shows shop again.
        if (stack.back() == &a_SubScreen)
            return;
        stack.back()->EnableScreen(false);
    }
    stack.push_back(a_SubScreen);
    a_SubScreen.SetCanvasSortOrder(int(stack.size()));
}

void qntEventUI_SubScreenManager::NotifiedSubscreenClosed(const qntEventUI_SubScreenCanvas& a_SubScreen,
                                                          const qntEventUI_ScreenCanvas& a_Parent)
{
    Stack& stack = StackOf(a_Parent);
    // One that is not on top keeps its entry, so it is shown again when those above it have
    // closed.
    if (stack.empty() || stack.back() != &a_SubScreen)
        return;
    stack.pop_back();
    if (!stack.empty())
        stack.back()->EnableScreen(true);
}

} // namespace QNT::EventSystem
