#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui_listeners.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Selectable;
class Text;
} // namespace engine

namespace Corvel {

/// Writes the build's version and revision into a text.
class VersionText : public engine::Component {
public:
    engine::Ref<engine::Text> m_TextField;

private:
    void OnComponentCreated() override;
};

/// Marks the button that starts the game.
class StartButton : public engine::Component {
public:
    engine::Button* ButtonReference() const { return m_buttonReference.Get(); }

private:
    void OnComponentCreated() override;

    engine::Ref<engine::Button> m_buttonReference;
};

class QuitApplication : public engine::Component {
public:
    void Quit();
};

/// Marks the settings page. The page needs no focus of its own on this platform.
class SettingsMenu : public engine::Component {
public:
    engine::Ref<engine::Selectable> m_FirstSelectedButton;

    void FocusSettings() {}
};

/// Marks the menu for the cheats, of which this build has none.
class MainMenuCheats : public engine::Component {};

/// Beside a button: shows a marker while the button is pointed at or selected.
class MenuButtonHighlighter : public engine::Component,
                              public engine::IUiHoverListener,
                              public engine::IUiSelectionListener {
public:
    engine::Ref<engine::SceneObject> m_Target;

    void HideArrow() { m_Target->SetActive(false); }

    void OnPointerEnter() override { ShowArrow(); }
    void OnSelect() override { ShowArrow(); }
    void OnPointerExit() override { HideArrow(); }
    void OnDeselect() override { HideArrow(); }

private:
    void OnStart() override;
    void OnDisabled() override;
    void ShowArrow();

    engine::Ref<engine::Button> m_Button;
};

/// Steps through the languages, round and round, and shows the current one's name.
class LanguageSelect : public engine::Component {
public:
    engine::Ref<engine::Text> m_LanguageText;

    void NextLanguage();
    void PrevLanguage();

private:
    void OnStart() override;
    void ChangeLanguage();

    std::vector<std::string> m_AllLanguages;
    int m_CurrentLanguageIndex = 0; ///< -1 while the current language is not in the list.
};

} // namespace Corvel
