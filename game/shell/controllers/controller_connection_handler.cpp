/*
 * Listens to the InputMapping events and can hold the game while a joystick is missing.
 * SetConnectedUIState(false) begins the hold and sets m_isLookingForController;
 * OnControllerConnected then gives an arriving joystick to the player, and OnFrame ends the hold
 * when it finds a pressed joystick among the player's. Subscribing waits until InputMapping is
 * ready, and OnFrame searches for nothing before m_hasInit is set.
 */
#include "game/shell/controllers/controller_connection_handler.h"

#include "engine/core/number_text.h"
#include "engine/core/time.h"
#include "engine/input/input_mapping.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/user_interface.h"
#include "game/shell/input/input_extender.h"
#include "game/shell/ui/fade_in_out.h"

using namespace engine;

namespace Corvel {
namespace {

/// Long enough that the press which ended the wait is not taken by the game as well.
constexpr float INPUT_DELAY_SECONDS = 0.4f;

// Kept outside the component, so that the static ControllerInvalid can answer without an instance.
struct ConnectionState {
    bool ControllerInvalid = false;
};

} // namespace

bool ControllerConnectionHandler::ControllerInvalid() { return PerRun<ConnectionState>().ControllerInvalid; }

void ControllerConnectionHandler::OnStart() { StartRoutine(SubscribeWhenReady()); }

Routine ControllerConnectionHandler::SubscribeWhenReady()
{
    // A handler that was made on demand has no dialogs.
    PerRun<ConnectionState>().ControllerInvalid = false;
    for (const auto* fader : {&backgroundFade, &consoleDialog, &switchDialog}) {
        if (*fader) {
            (*fader)->GetObject().SetActive(false);
            (*fader)->OnComponentCreated();
        }
    }

    co_await WaitUntil(InputMapping::IsReady);
    if (consoleDialogText)
        consoleDialogText->SetText(consoleMessage);
    InputMapping::OnControllerConnected().Subscribe(*this, &ControllerConnectionHandler::OnControllerConnected);
    InputMapping::OnControllerDisconnected().Subscribe(*this, &ControllerConnectionHandler::OnControllerDisconnected);
    InputMapping::OnControllerAboutToDisconnect().Subscribe(*this,
                                                            &ControllerConnectionHandler::OnControllerPreDisconnect);
    m_timeSinceJoystickCheck = 0;
    m_hasInit = true;
}

void ControllerConnectionHandler::OnFrame()
{
    // Counted in unscaled time, since the hold sets the time scale to 0.
    if (m_curReconnectCooldown > 0)
        m_curReconnectCooldown -= Time::UnscaledDelta();
    if (!m_hasInit)
        return;

    // Both pointers are empty at first and after each disconnection. In the frame that fetches
    // them again the search below runs even without "Submit"; in other frames the system player
    // must have pressed it.
    const bool fetched = !m_SystemPlayer || !m_InputPlayer;
    m_SystemPlayer = &InputMapping::SystemPlayer();
    m_InputPlayer = &InputMapping::Player();
    if (!m_isLookingForController || !(fetched || m_SystemPlayer->GetButtonDown("Submit")))
        return;

    for (Controller* joystick : m_InputPlayer->Joysticks()) {
        if (joystick->GetAnyButtonDown()) {
            m_ActiveJoystick = joystick;
            m_InputPlayer->AddController(*joystick);
            SetConnectedUIState(true);
            return;
        }
    }
}

void ControllerConnectionHandler::SetConnectedUIState(bool a_Connected)
{
    // m_isDisconnectHidden holds the last state that was set, so a repeated call does nothing. It
    // begins as true, so a first call with true has no effect either.
    if (a_Connected == m_isDisconnectHidden)
        return;
    Log::Message(fmt::format("Showing no controller UI with {}", BoolText(a_Connected)));
    if (a_Connected) {
        StartRoutine(EnableinputAfterDelay());
    } else {
        // Cancels an unmuting that is still pending. If the joystick came back at 0 s and was lost
        // again at 0.2 s, input would otherwise return at 0.4 s, behind the dialog.
        StopAllRoutines();
        Log::Message("Disabling Input!!!!!!!!!!");
        UserInterface::SetInputModuleEnabled(false);
        InputExtender::SetRecievingInput(false);
    }

    m_isDisconnectHidden = a_Connected;
    m_isLookingForController = !a_Connected;
    PerRun<ConnectionState>().ControllerInvalid = !a_Connected;
    Time::SetScale(a_Connected ? 1 : 0);

    for (const Ref<FadeInOut>& fader : {backgroundFade, consoleDialog}) {
        if (!fader)
            continue;
        // Each fade is first put into its starting state: cut in before it fades out, and cut out
        // before its object is switched on and fades in.
        if (a_Connected) {
            fader->CutIn();
            fader->FadeOut();
        } else {
            fader->CutOut();
            fader->GetObject().SetActive(true);
            fader->FadeIn();
        }
    }
}

Routine ControllerConnectionHandler::EnableinputAfterDelay()
{
    // Waits in real time, so the length of the delay does not depend on the time scale.
    co_await WaitForSecondsRealtime{INPUT_DELAY_SECONDS};
    Log::Message("Renabling Input!!!!!!!!!!");
    Log::Message("Beeepen");
    UserInterface::SetInputModuleEnabled(true);
    InputExtender::SetRecievingInput(true);
}

void ControllerConnectionHandler::OnControllerConnected(const ControllerStatus& a_Controller)
{
    m_InputPlayer = &InputMapping::Player();
    Log::Message(fmt::format("Controller Connected : {}", ToString(a_Controller.type)));
    if (a_Controller.type != ControllerType::Joystick || !m_isLookingForController)
        return;
    Log::Message("Adding Controller");
    // Connecting does not end the hold. It only makes the joystick one of those whose buttons
    // OnFrame checks, so the player still has to press something.
    if (Controller* joystick = InputMapping::FindController(a_Controller.type, a_Controller.id))
        m_InputPlayer->AddController(*joystick);
}

void ControllerConnectionHandler::OnControllerPreDisconnect(const ControllerStatus& a_Controller)
{
    if (a_Controller.type == ControllerType::Joystick)
        Log::Message(fmt::format("Untracked Controller disconnected {}", a_Controller.id));
}

void ControllerConnectionHandler::OnControllerDisconnected(const ControllerStatus& a_Controller)
{
    OnControllerPreDisconnect(a_Controller);
    // Dropped so that OnFrame fetches both players anew instead of using pointers from before the
    // disconnection.
    m_SystemPlayer = m_InputPlayer = nullptr;
}

} // namespace Corvel
