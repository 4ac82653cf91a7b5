/*
 * Keeps the registered windows and draws them in each GUI pass. The static `qntConsole` calls go
 * to one manager, remembered for the run, which registering a window finds or creates on demand;
 * removing a window never creates one.
 */
#include "framework/dev_tools/console/qnt_console.h"

#include "engine/scene/resources.h"
#include "engine/ui/immediate/gui.h"
#include "framework/dev_tools/console/qnt_console_window.h"

using namespace engine;

namespace QNT {
namespace {

struct ConsoleState {
    Ref<qntConsoleManager> m_consoleInstance;
};

} // namespace

void qntConsoleManager::OnComponentCreated()
{
    PersistentComponentSingleton::OnComponentCreated();
    GetObject().SetName("QNT Console");
    GetObject().SetHideFlags(HideFlags::HideInHierarchy);
    m_foundGUISkin = Resources::Load<GuiSkin>(SKIN_RESOURCE);
}

int qntConsoleManager::AddConsoleWindow(qntConsoleWindow& a_Window)
{
    m_consoleWindows.emplace_back(a_Window);
    return ++m_lastWindowId;
}

bool qntConsoleManager::RemoveWindow(qntConsoleWindow& a_Window)
{
    return std::erase(m_consoleWindows, Ref(a_Window)) > 0;
}

void qntConsoleManager::OnGui()
{
    std::erase(m_consoleWindows, Ref<qntConsoleWindow>());
    // Walks a copy, because drawing can register or remove windows. One added meanwhile waits for
    // the next pass, and one removed or destroyed meanwhile is skipped by the check below.
    for (const Ref<qntConsoleWindow>& window : std::vector(m_consoleWindows)) {
        if (window && std::ranges::count(m_consoleWindows, window) > 0) {
            Gui::SetSkin(m_foundGUISkin.Get());
            window->DrawConsoleWindow();
        }
    }
    // Keeps the console's skin from carrying over to whatever is drawn next.
    Gui::SetSkin(nullptr);
}

int qntConsole::RegisterWindow(qntConsoleWindow& a_Window)
{
    CheckForConsoleManager();
    return PerRun<ConsoleState>().m_consoleInstance->AddConsoleWindow(a_Window);
}

bool qntConsole::RemoveWindow(qntConsoleWindow& a_Window)
{
    const Ref<qntConsoleManager> manager = PerRun<ConsoleState>().m_consoleInstance;
    return manager && manager->RemoveWindow(a_Window);
}

void qntConsole::CheckForConsoleManager()
{
    // A reference into the state, so the manager assigned below is remembered for later calls.
    Ref<qntConsoleManager>& manager = PerRun<ConsoleState>().m_consoleInstance;
    if (!manager)
        manager = SceneManager::FindComponent<qntConsoleManager>();
    if (!manager)
        manager = SceneObject::Create().AddComponent<qntConsoleManager>();
}

} // namespace QNT
