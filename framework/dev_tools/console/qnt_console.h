#pragma once

#include "framework/core/singletons/persistent_component_singleton.h"

namespace engine {
class GuiSkin;
}

namespace QNT {

class qntConsoleWindow;

/// Draws the registered windows over the game, in the order of their registration.
class qntConsoleManager : public PersistentComponentSingleton<qntConsoleManager> {
public:
    static constexpr const char* SKIN_RESOURCE = "qntConsoleSkin";

    /// Answers the window's id. Ids count from 1, and none is handed out twice.
    int AddConsoleWindow(qntConsoleWindow& a_Window);

    /// False when the window was not registered. A window may be removed while the windows are drawn.
    bool RemoveWindow(qntConsoleWindow& a_Window);

private:
    void OnComponentCreated() override;
    void OnGui() override;

    std::vector<engine::Ref<qntConsoleWindow>> m_consoleWindows;
    engine::Ref<engine::GuiSkin> m_foundGUISkin;
    int m_lastWindowId = 0;
};

/// The front door of the developer console.
class qntConsole {
public:
    /// Answers the window's id.
    static int RegisterWindow(qntConsoleWindow& a_Window);

    /// False when there is no manager, or the window was not registered.
    static bool RemoveWindow(qntConsoleWindow& a_Window);

    /// Unless a manager is known, takes the scenes' first one or makes one.
    static void CheckForConsoleManager();
};

} // namespace QNT
