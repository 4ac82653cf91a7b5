/*
 * Gives the screen tests a game in which the screen manager starts before the first scene, and
 * helpers that build screens in code instead of loading assets. A screen made here gets a template
 * that is built when the screen opens, and the manager's list then shows it by name.
 */
#pragma once

#include "engine/scene/resources.h"
#include "engine/ui/controls/button.h"
#include "framework/event_system/screens/qnt_event_ui_manager.h"
#include "framework/event_system/screens/qnt_event_ui_screen.h"
#include "framework/event_system/screens/qnt_event_ui_screen_canvas.h"
#include "tests/support/engine_test.h"

namespace test {

/// A run with the screen manager started.
struct ScreenTest : EngineTest {
    ScreenTest() { m_Game.beforeFirstScene = {QNT::EventSystem::qntEventUIManager::InitialiseSceneObjectLoading}; }

    /// A template named after the screen, with one button of that name too.
    template <class TCanvas = QNT::EventSystem::qntEventUI_ScreenCanvas>
    static void GiveTemplate(QNT::EventSystem::qntEventUI_Screen& a_Screen,
                             std::function<void(engine::SceneObject&)> a_More = nullptr)
    {
        // The recipe runs later, on opening, so it copies a_More but refers to the screen, which
        // must outlive its template. a_More comes last and can therefore add to or change what was
        // built before it.
        a_Screen.m_UIScreen = engine::Template(a_Screen.Name(), [&a_Screen, a_More](engine::SceneObject& a_Root) {
            a_Root.AddComponent<engine::Canvas>();
            a_Root.AddComponent<engine::GraphicRaycaster>();
            a_Root.AddComponent<TCanvas>().m_screenObject = a_Screen;
            engine::AddRectangle<engine::Button>(a_Root, a_Screen.Name(), engine::Placement::Sized({100, 100}));
            if (a_More)
                a_More(a_Root);
        });
    }

    static QNT::EventSystem::qntEventUI_ScreenObject&
    MakeScreen(std::string a_Name, std::function<void(engine::SceneObject&)> a_More = nullptr)
    {
        auto& screen = engine::Resources::Create<QNT::EventSystem::qntEventUI_ScreenObject>(std::move(a_Name));
        GiveTemplate(screen, std::move(a_More));
        return screen;
    }

    /// The names of the open screens, back to front.
    static std::string Listed()
    {
        // Joined without a separator, so one-letter names keep the result readable: "AC" is A with
        // C in front.
        std::string names;
        for (const auto& screen : QNT::EventSystem::qntEventUIManager::OpenScreens())
            names += screen->Name();
        return names;
    }
};

} // namespace test
