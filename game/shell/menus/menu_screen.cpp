/*
 * Gives the menu screens their shared fades and a selection that yields to the pointer. Derived
 * screens call these hooks first in their own overrides, since the group, the fader and the
 * controller subscription are set up here.
 */
#include "game/shell/menus/menu_screen.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/user_interface.h"
#include "game/shell/input/input_extender.h"
#include "game/shell/ui/fade_in_out.h"

using namespace engine;

namespace Corvel {

void MenuScreen::OnComponentCreated()
{
    m_CanvasGroup = RequireComponent<CanvasGroup>();
    m_FadeInOut = RequireComponent<FadeInOut>();
}

void MenuScreen::OnEnabled()
{
    InputExtender::ControllerConnectedAction().Subscribe(*this, &MenuScreen::OnControllerConnected);
}

// Paired with OnEnabled, so a screen that is switched off does not take the selection when a
// controller connects.
void MenuScreen::OnDisabled()
{
    InputExtender::ControllerConnectedAction().Unsubscribe(*this, &MenuScreen::OnControllerConnected);
}

void MenuScreen::OnControllerConnected()
{
    Log::Message(fmt::format("A controller was connected on {}", Name()), this);
    UserInterface::SetSelected(nullptr);
    UserInterface::SetSelected(m_FirstSelectedButton.Get());
}

void MenuScreen::OnFrame()
{
    if (InputExtender::GetMouseScreenPosition() != InputExtender::GetMouseScreenPositionPrev() ||
        InputExtender::GetAnyMouseButton()) {
        UserInterface::SetSelected(nullptr);
        m_ResetAxisControls = true;
    }
    // The flag falls with the first key or pad input, so later steps through the menu are not
    // reset to the first button.
    if (!m_ResetAxisControls)
        return;
    if (InputExtender::GetAxis2D("UIHorizontal", "UIVertical") != Vector2{} || InputExtender::GetButton("UISubmit") ||
        InputExtender::GetButton("UICancel")) {
        UserInterface::SetSelected(m_FirstSelectedButton.Get());
        m_ResetAxisControls = false;
    }
}

bool MenuScreen::IsAskedToGoBack() const
{
    // "UICancel" counts for as long as it is held. Screens that turn off the group's interaction
    // as they leave keep it from asking again during the fade.
    return (m_CanvasGroup->Interactable() && InputExtender::GetButton("UICancel")) ||
           InputExtender::GetButtonDown("Back");
}

void MenuScreen::Show()
{
    GetObject().SetActive(true);
    m_FadeInOut->CutOut();
    m_FadeInOut->OnFadeInEnd().Subscribe(*this, [this] {
        // Cleared so that the handler serves this fade only; the next Show subscribes again.
        m_FadeInOut->OnFadeInEnd().Clear();
        OnShowFadeComplete();
    });
    m_FadeInOut->FadeIn();
}

void MenuScreen::TransitionToScreen(MenuScreen& a_Screen)
{
    m_FadeInOut->OnFadeOutEnd().Subscribe(*this, [this, next = Ref(a_Screen)] {
        next->Show();
        m_FadeInOut->OnFadeOutEnd().Clear();
        GetObject().SetActive(false);
    });
    m_FadeInOut->FadeOut();
}

} // namespace Corvel
