/*
 * Small, independent components for the menus, each working on a control beside it or one it is
 * given. The highlighter follows pointer and selection events, and the language picker walks an
 * index round a list read once on start.
 */
#include "game/shell/menus/menu_widgets.h"

#include "engine/core/application.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/localization.h"
#include "engine/ui/user_interface.h"
#include "framework/core/application/qnt_build_info.h"

using namespace engine;

namespace Corvel {

void VersionText::OnComponentCreated()
{
    if (!m_TextField)
        return;
    const QNT::qntBuildInfo& build = QNT::qntBuildInfo::Instance();
    m_TextField->SetText(fmt::format("Version {} ({})", build.FullBuildVersion(), build.VersionControlRevision()));
}

void StartButton::OnComponentCreated() { m_buttonReference = GetComponent<Button>(); }

void QuitApplication::Quit() { Application::Quit(); }

void MenuButtonHighlighter::OnStart()
{
    m_Button = GetComponent<Button>();
    // The button may already be selected by now, so the arrow catches up here. If there is neither
    // a button nor a selection, ShowArrow still does nothing.
    if (m_Button == dynamic_cast<Button*>(UserInterface::Selected()))
        ShowArrow();
}

void MenuButtonHighlighter::OnDisabled()
{
    // A screen that is switched off hears neither of the pointer leaving nor of the selection.
    if (m_Target)
        HideArrow();
}

void MenuButtonHighlighter::ShowArrow()
{
    if (m_Button && m_Button->Interactable())
        m_Target->SetActive(true);
}

void LanguageSelect::OnStart()
{
    m_AllLanguages = Localization::Languages();
    const auto current = std::ranges::find(m_AllLanguages, Localization::CurrentLanguage());
    // From -1 the first step still lands in the list: next goes to 0, and previous falls to -2 and
    // wraps to the last.
    m_CurrentLanguageIndex = current == m_AllLanguages.end() ? -1 : int(current - m_AllLanguages.begin());
    m_LanguageText->SetText(Localization::CurrentLanguage());
}

void LanguageSelect::NextLanguage()
{
    if (++m_CurrentLanguageIndex >= std::ssize(m_AllLanguages))
        m_CurrentLanguageIndex = 0;
    ChangeLanguage();
}

void LanguageSelect::PrevLanguage()
{
    if (--m_CurrentLanguageIndex < 0)
        m_CurrentLanguageIndex = int(m_AllLanguages.size()) - 1;
    ChangeLanguage();
}

void LanguageSelect::ChangeLanguage()
{
    // With an empty list PrevLanguage arrives here with -1, which must not be used as an index.
    if (m_AllLanguages.empty())
        return;
    Localization::SetCurrentLanguage(m_AllLanguages[std::size_t(m_CurrentLanguageIndex)]);
    m_LanguageText->SetText(Localization::CurrentLanguage());
}

} // namespace Corvel
