/*
 * Answers the game's questions about buttons, axes, mouse and touches, under two separate
 * switches. RecievingInput mutes the button and axis queries, which pass through Gated;
 * HearingTouches governs the touch queries, which pass through HeardTouches. The plain mouse
 * queries obey neither. Player fetches the input player once InputMapping is ready, and the same
 * step subscribes the controller handlers.
 */
#include "game/shell/input/input_extender.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/input/input.h"
#include "engine/input/input_mapping.h"

#include <optional>
#include <vector>

using namespace engine;

namespace Corvel {
namespace {

struct GatewayState {
    InputPlayer* m_Player = nullptr;
    bool RecievingInput = true;
    bool HearingTouches = true;
    // Ids of fingers that were down while touches were not heard. Only HeardTouches changes this
    // list.
    std::vector<int> m_UnheardFingers;
    Event<> m_controllerConnectedAction;
};

GatewayState& State() { return PerRun<GatewayState>(); }

void LogController(std::string_view a_Headline, const ControllerStatus& a_Status)
{
    Log::Message(
        fmt::format("{} Name = {} Id = {} Type = {}", a_Headline, a_Status.name, a_Status.id, ToString(a_Status.type)));
}

void OnControllerConnected(const ControllerStatus& a_Status)
{
    LogController("A controller was connected!", a_Status);
    const std::vector<Controller*> joysticks = InputMapping::Joysticks();
    Log::Message(fmt::format("clearing & adding {} Joysticks", joysticks.size()));

    // The handler is subscribed only once there is a player.
    GatewayState& state = State();
    // The joysticks are rebuilt from the full list and not just added to, so none from an earlier
    // connection is left behind.
    state.m_Player->ClearJoysticks();
    for (Controller* joystick : joysticks)
        state.m_Player->AddController(*joystick);

    // Invoked after the rebuild, so that listeners find the player with its new joysticks.
    if (state.m_controllerConnectedAction.HasListeners())
        state.m_controllerConnectedAction.Invoke();
    else
        Log::Message("null action not calling");
}

void OnControllerDisconnected(const ControllerStatus& a_Status)
{
    LogController("A controller was disconnected!", a_Status);
}

void OnControllerAboutToDisconnect(const ControllerStatus& a_Status)
{
    LogController("A controller is being disconnected!", a_Status);
}

/// Player 0's answer, or nothing while there is no player or input is muted.
template <class Result> Result Gated(Result (InputPlayer::*a_Query)(std::string_view) const, std::string_view a_Action)
{
    // Result{} is false for a button and 0 for an axis. GetButtonUp is gated as well, so a button
    // released while input is muted goes unreported. Asking for the player here is also what sets
    // it up on the first query.
    const InputPlayer* player = InputExtender::Player();
    return player && State().RecievingInput ? (player->*a_Query)(a_Action) : Result{};
}

/// The touches that count: a finger that was down while touches were not heard stays unheard until it lifts, and
/// one that came down on a control of the interface is the control's.
std::vector<Touch> HeardTouches()
{
    GatewayState& state = State();
    std::vector<Touch> heard;
    for (const Touch& touch : Input::Touches()) {
        auto unheard = std::ranges::find(state.m_UnheardFingers, touch.fingerId);
        // insert returns the place of the new id, which is not the end, so the finger is already
        // left out in this pass. Marking happens only when something asks about touches, not by
        // itself in each frame.
        if (!state.HearingTouches && unheard == state.m_UnheardFingers.end())
            unheard = state.m_UnheardFingers.insert(unheard, touch.fingerId);
        else if (state.HearingTouches && unheard != state.m_UnheardFingers.end() && touch.phase == TouchPhase::Began)
            unheard = state.m_UnheardFingers.erase(unheard); // The id came back with a new finger.
        if (unheard == state.m_UnheardFingers.end() && !InputMapping::IsFingerClaimed(touch.fingerId))
            heard.push_back(touch);
    }
    return heard;
}

// Returns a copy, because the list that is searched ends with this call.
std::optional<Touch> FindTouch(int a_FingerId)
{
    const std::vector<Touch> touches = HeardTouches();
    const auto found = std::ranges::find(touches, a_FingerId, &Touch::fingerId);
    return found == touches.end() ? std::nullopt : std::optional(*found);
}

} // namespace

InputPlayer* InputExtender::Player()
{
    GatewayState& state = State();
    // m_Player is not cleared once it is set, so the handlers are subscribed a single time. Until
    // InputMapping is ready the result is null, and each call tries again.
    if (!state.m_Player && InputMapping::IsReady()) {
        state.m_Player = &InputMapping::Player();
        InputMapping::OnControllerConnected().Subscribe(OnControllerConnected);
        InputMapping::OnControllerDisconnected().Subscribe(OnControllerDisconnected);
        InputMapping::OnControllerAboutToDisconnect().Subscribe(OnControllerAboutToDisconnect);
    }
    return state.m_Player;
}

bool InputExtender::RecievingInput() { return State().RecievingInput; }

void InputExtender::SetRecievingInput(bool a_Receiving) { State().RecievingInput = a_Receiving; }

bool InputExtender::HearingTouches() { return State().HearingTouches; }

void InputExtender::SetHearingTouches(bool a_Hearing)
{
    // Must come before the assignment. When hearing is switched back on, this call still runs with
    // the old false, so a finger resting on the screen is noted even if nothing asked about
    // touches in the meantime. In the other order that finger would start to count in the middle
    // of its press.
    HeardTouches(); // Marks the fingers that are down now.
    State().HearingTouches = a_Hearing;
}

Event<>& InputExtender::ControllerConnectedAction() { return State().m_controllerConnectedAction; }

bool InputExtender::GetButtonDown(std::string_view a_Action) { return Gated(&InputPlayer::GetButtonDown, a_Action); }

bool InputExtender::GetButton(std::string_view a_Action) { return Gated(&InputPlayer::GetButton, a_Action); }

bool InputExtender::GetButtonUp(std::string_view a_Action) { return Gated(&InputPlayer::GetButtonUp, a_Action); }

float InputExtender::GetAxis(std::string_view a_Action) { return Gated(&InputPlayer::GetAxis, a_Action); }

float InputExtender::GetAxisRaw(std::string_view a_Action) { return Gated(&InputPlayer::GetAxisRaw, a_Action); }

Vector2 InputExtender::GetAxis2D(std::string_view a_Horizontal, std::string_view a_Vertical)
{
    // Each axis passes the gate by itself, so muted input gives (0, 0).
    return {GetAxis(a_Horizontal), GetAxis(a_Vertical)};
}

Vector2 InputExtender::GetAxis2DPrev(std::string_view a_Horizontal, std::string_view a_Vertical)
{
    return {Gated(&InputPlayer::GetAxisPrev, a_Horizontal), Gated(&InputPlayer::GetAxisPrev, a_Vertical)};
}

bool InputExtender::GetAnyMouseButton()
{
    // Needs a player but does not look at RecievingInput, so it still answers while input is
    // muted.
    return Player() && std::ranges::any_of(std::array{MouseButton::Left, MouseButton::Right, MouseButton::Middle},
                                           Input::GetMouseButton);
}

Vector2 InputExtender::GetMouseScreenPosition() { return Input::MousePosition(); }

Vector2 InputExtender::GetMouseScreenPositionPrev() { return Input::PreviousMousePosition(); }

Vector2 InputExtender::GetTouchScreenPosition() { return GetTouchScreenPosition(GetMostRecentTouchId()); }

Vector2 InputExtender::GetTouchScreenPosition(int a_FingerId)
{
    const std::optional<Touch> touch = FindTouch(a_FingerId);
    // A finger that is not heard gives (0, 0), which could also be a real position;
    // GetTouchOngoing tells the two apart.
    return touch ? touch->position : Vector2{};
}

Vector2 InputExtender::GetTouchOrMouseScreenPosition()
{
    // A heard touch goes before the mouse. A finger claimed by a control of the interface is not
    // heard, so with that finger alone the mouse position is returned.
    return GetTouchOngoing() ? GetTouchScreenPosition() : GetMouseScreenPosition();
}

bool InputExtender::GetTouchDown() { return GetTouchDown(GetMostRecentTouchId()); }

bool InputExtender::GetTouchDown(int a_FingerId)
{
    const std::optional<Touch> touch = FindTouch(a_FingerId);
    // True only while the touch is in its Began phase; a finger that is held down afterwards gives
    // false.
    return touch && touch->phase == TouchPhase::Began;
}

bool InputExtender::GetTouchOngoing() { return !HeardTouches().empty(); }

// Being in the heard list is enough. A touch that is over but still listed therefore counts as
// ongoing, and GetTouchUp can be true at the same time.
bool InputExtender::GetTouchOngoing(int a_FingerId) { return FindTouch(a_FingerId).has_value(); }

bool InputExtender::GetTouchUp() { return GetTouchUp(GetMostRecentTouchId()); }

bool InputExtender::GetTouchUp(int a_FingerId)
{
    const std::optional<Touch> touch = FindTouch(a_FingerId);
    return touch && touch->IsOver();
}

int InputExtender::GetMostRecentTouchId()
{
    const std::vector<Touch> touches = HeardTouches();
    // The last entry of the heard list is taken as the most recent. With -1 the list was empty, so
    // the overloads without an id find no touch and answer false or (0, 0).
    return touches.empty() ? -1 : touches.back().fingerId;
}

} // namespace Corvel
