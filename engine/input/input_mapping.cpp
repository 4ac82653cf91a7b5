/*
 * Owns the connected controllers and the two players, and decides which presses are claimed before
 * the players see them. Connect and Disconnect change the list and raise the events. Update
 * settles the claims on the pointer and on each finger from this frame's input, then hands the
 * pointer's claim to both players. All of it shares one MappingState, so Update should run after
 * the frame's input is in place.
 */
#include "engine/input/input_mapping.h"

#include "engine/core/per_run.h"
#include "engine/input/input.h"

#include <algorithm>

namespace engine {
namespace {

struct MappingState {
    MappingState()
    {
        controllers.push_back(std::make_unique<Controller>(ControllerType::Keyboard, 0, "Keyboard"));
        controllers.push_back(std::make_unique<Controller>(ControllerType::Mouse, 0, "Mouse"));
    }

    // Held by pointer, so a controller keeps its address when the vector grows.
    std::vector<std::unique_ptr<Controller>> controllers;
    InputPlayer player, systemPlayer;
    Event<const ControllerStatus&> onConnected, onAboutToDisconnect, onDisconnected;
    // Set by the first Update and not cleared again.
    bool ready = false;
    // May be empty, in which case new presses are not claimed.
    std::function<bool(Vector2)> claimsPressAt;
    bool pointerClaimed = false, pressWasHeld = false;
    std::vector<int> claimedFingers;
};

MappingState& State() { return Service<MappingState>(); }

ControllerStatus StatusOf(const Controller& a_Controller)
{
    return {a_Controller.Name(), a_Controller.Id(), a_Controller.Type()};
}

} // namespace

bool InputMapping::IsReady() { return State().ready; }

InputPlayer& InputMapping::Player() { return State().player; }

InputPlayer& InputMapping::SystemPlayer() { return State().systemPlayer; }

std::vector<Controller*> InputMapping::Controllers()
{
    std::vector<Controller*> controllers;
    for (const auto& controller : State().controllers)
        controllers.push_back(controller.get());
    return controllers;
}

std::vector<Controller*> InputMapping::Joysticks()
{
    // Controllers() builds a new vector, so erasing from it leaves the shared list alone.
    std::vector<Controller*> joysticks = Controllers();
    std::erase_if(joysticks, [](const Controller* a_Other) { return a_Other->Type() != ControllerType::Joystick; });
    return joysticks;
}

Controller* InputMapping::FindController(ControllerType a_Type, int a_Id)
{
    for (const auto& controller : State().controllers) {
        if (controller->Type() == a_Type && controller->Id() == a_Id)
            return controller.get();
    }
    return nullptr;
}

bool InputMapping::GetAnyButtonDown() { return std::ranges::any_of(Controllers(), &Controller::GetAnyButtonDown); }

Event<const ControllerStatus&>& InputMapping::OnControllerConnected() { return State().onConnected; }

Event<const ControllerStatus&>& InputMapping::OnControllerAboutToDisconnect() { return State().onAboutToDisconnect; }

Event<const ControllerStatus&>& InputMapping::OnControllerDisconnected() { return State().onDisconnected; }

void InputMapping::Begin(const InputMap& a_Map)
{
    Player().SetMap(a_Map);
    SystemPlayer().SetMap(a_Map);
}

void InputMapping::SetPressClaim(std::function<bool(Vector2)> a_ClaimsPressAt)
{
    State().claimsPressAt = std::move(a_ClaimsPressAt);
}

bool InputMapping::IsPointerClaimed() { return State().pointerClaimed; }

bool InputMapping::IsFingerClaimed(int a_FingerId)
{
    return std::ranges::find(State().claimedFingers, a_FingerId) != State().claimedFingers.end();
}

void InputMapping::Update()
{
    MappingState& state = State();
    state.ready = true;

    // A claim lasts through the frame in which its press lifts, so that the lifting reaches no action either.
    if (!state.pressWasHeld)
        state.pointerClaimed = false;
    // Asked only as a press starts, so dragging a held press elsewhere does not change its claim.
    // Pressed in frame 1 and lifted in frame 3, a claimed press stays claimed through frame 3 and
    // is cleared in frame 4.
    if ((Input::GetMouseButtonDown(MouseButton::Left) || Input::Pointer().WentDown()) && state.claimsPressAt)
        state.pointerClaimed = state.claimsPressAt(Input::MousePosition());
    // Stored after the check above, which needs the value from the previous Update.
    state.pressWasHeld = Input::GetMouseButton(MouseButton::Left) || Input::Pointer().held;

    const std::span<const Touch> touches = Input::Touches();
    // An ended touch is still listed, so its claim lasts through that frame and goes in the next.
    // This must come before the loop below, or a new finger would inherit the claim of the last
    // one with its id.
    std::erase_if(state.claimedFingers, [touches](int a_Finger) {
        const auto touch = std::ranges::find(touches, a_Finger, &Touch::fingerId);
        return touch == touches.end() || touch->phase == TouchPhase::Began; // A new finger has the id.
    });
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began && state.claimsPressAt && state.claimsPressAt(touch.position))
            state.claimedFingers.push_back(touch.fingerId);
    }

    // The players come last so that they get the claim made in this same frame.
    Player().Update(state.pointerClaimed);
    SystemPlayer().Update(state.pointerClaimed);
}

Controller& InputMapping::Connect(std::string a_Name)
{
    int id = 0;
    // Takes the lowest free number: with joysticks 0 and 2 connected, the new one becomes 1.
    while (FindController(ControllerType::Joystick, id))
        ++id;
    Controller& joystick = *State().controllers.emplace_back(
        std::make_unique<Controller>(ControllerType::Joystick, id, std::move(a_Name)));
    // Both players have the joystick before the event, so handlers can already count on that.
    Player().AddController(joystick);
    SystemPlayer().AddController(joystick);
    State().onConnected.InvokeGuarded(StatusOf(joystick));
    return joystick;
}

void InputMapping::Disconnect(Controller& a_Joystick)
{
    // Taken now because the controller is destroyed before the last event, which still has to
    // describe it.
    const ControllerStatus status = StatusOf(a_Joystick);
    State().onAboutToDisconnect.InvokeGuarded(status);
    // Destroys the controller, so a_Joystick must not be used from here on. Handlers of the first
    // event can still find it in the list; those of the second cannot.
    std::erase_if(State().controllers, [&](const auto& a_Other) { return a_Other.get() == &a_Joystick; });
    State().onDisconnected.InvokeGuarded(status);
}

} // namespace engine
