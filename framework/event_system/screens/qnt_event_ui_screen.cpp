/*
 * Takes a screen from its template to an open canvas and back. OpenScreen spawns the canvas if
 * none is left from an earlier opening, registers with the manager and then starts the transition;
 * CloseScreen runs the transition first and leaves the manager only in its callback. In between,
 * the tree calls ChildScreenOpened and ChildScreenClosed, which both act on the m_onChildUIOpened
 * setting. They share m_spawnedScreenReference, and the canvas calls are skipped while it is
 * empty.
 */
#include "framework/event_system/screens/qnt_event_ui_screen.h"

#include "framework/event_system/events/qnt_event.h"
#include "framework/event_system/screens/qnt_event_ui_manager.h"
#include "framework/event_system/screens/qnt_event_ui_screen_canvas.h"

using namespace engine;

namespace QNT::EventSystem {

qntEventUI_ScreenCanvas* qntEventUI_Screen::OpenScreen(qntEventUI_Screen* a_Parent)
{
    // The canvas must exist before AddSceen, which passes on a sorting order that would be dropped
    // without one.
    if (!m_spawnedScreenReference && !SpawnCanvas())
        return nullptr;
    qntEventUIManager::AddSceen(*this, a_Parent);
    m_spawnedScreenReference->OpenTransition([self = Ref(this), canvas = m_spawnedScreenReference] {
        self->NameCanvas(" (OPEN)");
        self->OpenEvent(*canvas);
    });
    return m_spawnedScreenReference.Get();
}

bool qntEventUI_Screen::SpawnCanvas()
{
    SceneObject* object = m_UIScreen ? &Instantiate(m_UIScreen) : nullptr;
    // Both components are required: without a canvas the reference stays empty and the failure
    // branch runs, even if a qntEventUI_ScreenCanvas is there.
    if (object && object->GetComponent<Canvas>())
        m_spawnedScreenReference = object->GetComponent<qntEventUI_ScreenCanvas>();
    if (!m_spawnedScreenReference) {
        Log::Error(fmt::format("Screen [{}] cannot open: it needs a template with a canvas and a "
                               "qntEventUI_ScreenCanvas on its root.",
                               Name()),
                   this);
        // A failed opening must not leave a stray copy of the template in the scene.
        if (object)
            DestroyImmediately(*object);
        return false;
    }
    m_spawnedScreenReference->SetUp(m_transitionType.Get());
    m_spawnedScreenReference->SetCameraRenderMode(m_cameraRenderMode, qntEventUIManager::MainCamera());
    return true;
}

void qntEventUI_Screen::CloseScreen()
{
    if (!m_spawnedScreenReference)
        return;
    m_spawnedScreenReference->CloseTransition([self = Ref(this), canvas = m_spawnedScreenReference] {
        // Leaving the tree comes before the close event, so the parent has already been told when
        // the event fires.
        qntEventUIManager::RemoveScreen(*self);
        self->NameCanvas(" (CLOSED)");
        self->CloseEvent(*canvas);
    });
}

void qntEventUI_Screen::ChildScreenOpened(const qntEventUI_Screen& a_Child)
{
    Log::Warning(fmt::format("Child screen: [{}] opened, notifying [{}]", a_Child.Name(), Name()), this);
    if (!m_spawnedScreenReference)
        return;
    switch (m_onChildUIOpened) {
    case OnChildOpened::REMOVE: CloseScreen(); break;
    case OnChildOpened::HIDE:
        m_spawnedScreenReference->Hide();
        NameCanvas(" (HIDDEN)");
        break;
    case OnChildOpened::DISABLE:
        m_spawnedScreenReference->Disable();
        NameCanvas(" (DISABLED)");
        break;
    case OnChildOpened::STAY: break;
    }
}

void qntEventUI_Screen::ChildScreenClosed()
{
    Log::Warning(fmt::format("[{}] notified that child UI has closed", Name()), this);
    if (!m_spawnedScreenReference)
        return;
    switch (m_onChildUIOpened) {
    case OnChildOpened::REMOVE: CloseScreen(); break;
    case OnChildOpened::HIDE:
        m_spawnedScreenReference->Unhide();
        NameCanvas("  (VISIBLE)");
        break;
    case OnChildOpened::DISABLE:
        m_spawnedScreenReference->Undisable();
        NameCanvas(" (ENABLED)");
        break;
    case OnChildOpened::STAY: break;
    }
}

void qntEventUI_Screen::SetSortOrder(int a_Order, float a_PlaneDistance)
{
    if (m_spawnedScreenReference)
        m_spawnedScreenReference->SetCanvasSortOrder(a_Order, a_PlaneDistance);
}

void qntEventUI_Screen::OpenEvent(Component& a_Runner)
{
    if (m_OpenEvent)
        m_OpenEvent->FireEvent(a_Runner);
}

void qntEventUI_Screen::CloseEvent(Component& a_Runner)
{
    if (m_CloseEvent)
        m_CloseEvent->FireEvent(a_Runner);
}

void qntEventUI_Screen::NameCanvas(std::string_view a_State)
{
    // Built from the template's name, not the current one, so that the states replace each other
    // instead of piling up.
    m_spawnedScreenReference->GetObject().SetName(m_UIScreen.Name() + std::string(a_State));
}

bool qntEventUI_ScreenSpawnFilterObject::Admits(const std::string& a_SceneName) const
{
    const bool isListed = std::ranges::count(m_sceneNames, a_SceneName) > 0;
    // With "Menu" on the list, a WHITELIST admits Menu and refuses Arena, and a BLACKLIST does the
    // reverse; an empty BLACKLIST, the default, admits every scene.
    return m_listType == (isListed ? LIST_TYPE::WHITELIST : LIST_TYPE::BLACKLIST);
}

} // namespace QNT::EventSystem
