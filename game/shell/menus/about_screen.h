#pragma once

#include "game/shell/menus/menu_screen.h"

namespace engine {
class RectTransform;
class ScrollRect;
} // namespace engine

namespace Corvel {

/// The settings and four pages of text, one at a time. It always opens on the settings.
class AboutScreen : public MenuScreen {
public:
    engine::Ref<MenuScreen> m_MainMenuScreen;
    engine::Ref<engine::RectTransform> m_SettingsRect;
    engine::Ref<engine::RectTransform> m_CorvelScrollRect;
    engine::Ref<engine::RectTransform> m_DorrimundScrollRect;
    engine::Ref<engine::RectTransform> m_PellomarScrollRect;
    engine::Ref<engine::RectTransform> m_CreditsScrollRect;

    /// The share of the whole scroll a second of game time, at full "UIScrollVertical".
    float m_ScrollRate = 0;

    void ShowSettings() { SwapToRect(*m_SettingsRect); }
    void ShowCorvel() { SwapToRect(*m_CorvelScrollRect); }
    void ShowDorrimund() { SwapToRect(*m_DorrimundScrollRect); }
    void ShowPellomar() { SwapToRect(*m_PellomarScrollRect); }
    void ShowCredits() { SwapToRect(*m_CreditsScrollRect); }

    void Back();

    /// Nothing takes the focus from this screen on this platform.
    void RegainFocus() {}

private:
    void OnEnabled() override;
    void OnComponentCreated() override;
    void OnFrame() override;
    void SwapToRect(engine::RectTransform& a_Page);
    void LogCanvasGroup() const;

    engine::Ref<engine::RectTransform> m_ActiveRect;
    engine::Ref<engine::ScrollRect> m_ActiveScrollRect;
};

} // namespace Corvel
