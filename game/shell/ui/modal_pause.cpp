#include "game/shell/ui/modal_pause.h"

#include "engine/core/time.h"
#include "engine/input/input_player.h"
#include "engine/ui/canvas.h"
#include "game/shell/controllers/controller_connection_handler.h"
#include "game/shell/input/input_extender.h"
#include "game/shell/ui/fade_in_out.h"

using namespace engine;

namespace Corvel {

void ModalPause::OnComponentCreated()
{
    auto& fader = RequireComponent<FadeInOut>();
    m_Group = RequireComponent<CanvasGroup>();
    fader.OnFadeInStart().Subscribe(*this, &ModalPause::Hold);
    fader.OnFadeOutStart().Subscribe(*this, &ModalPause::LetTimeGo);
}

void ModalPause::Hold()
{
    m_ShownOnFrame = Time::FrameCount();
    if (!std::exchange(m_IsHolding, true)) {
        m_HeldTimeScale = Time::Scale();
        Time::SetScale(0);
    }
    m_IsMuting = true;
    InputExtender::SetRecievingInput(false);
    InputExtender::SetHearingTouches(false);
}

void ModalPause::KeepHolding()
{
    // A controller that came back lets time and input go for the whole game, but this panel still shows.
    if (Time::Scale() != 0) {
        m_HeldTimeScale = Time::Scale();
        Time::SetScale(0);
    }
    InputExtender::SetRecievingInput(false);
}

void ModalPause::LetTimeGo()
{
    // While a controller is lost, its dialog holds the game and lets it go once the controller is back.
    if (std::exchange(m_IsHolding, false) && !ControllerConnectionHandler::ControllerInvalid())
        Time::SetScale(m_HeldTimeScale);
}

void ModalPause::LetInputGo()
{
    if (!std::exchange(m_IsMuting, false))
        return;
    InputExtender::SetHearingTouches(true);
    if (!ControllerConnectionHandler::ControllerInvalid())
        InputExtender::SetRecievingInput(true);
}

void ModalPause::OnLateFrame()
{
    // Keys pressed at the lost controller's dialog are not for this panel, nor is the press that brought the
    // controller back.
    if (ControllerConnectionHandler::ControllerInvalid()) {
        m_WasOutranked = true;
        return;
    }
    if (std::exchange(m_WasOutranked, false))
        m_ShownOnFrame = Time::FrameCount();
    if (m_IsHolding)
        KeepHolding();
    // The press that showed the panel must not close it again.
    if (m_IsHolding && Time::FrameCount() > m_ShownOnFrame) {
        if (m_Group->Alpha() == 0)
            LetTimeGo(); // Cut out, which tells nobody.
        else if (IsAnyCloseAction(&InputPlayer::GetButtonDown))
            m_OnClose.Invoke();
    }
    if (!m_IsHolding && !IsAnyCloseAction(&InputPlayer::GetButton))
        LetInputGo();
}

void ModalPause::OnDisabled()
{
    LetTimeGo();
    LetInputGo();
}

bool ModalPause::IsAnyCloseAction(bool (InputPlayer::*a_Query)(std::string_view) const) const
{
    const InputPlayer* player = InputExtender::Player();
    return player && std::ranges::any_of(m_CloseActions, [&](const std::string& a_Action) {
               return player->HasAction(a_Action) && (player->*a_Query)(a_Action);
           });
}

} // namespace Corvel
