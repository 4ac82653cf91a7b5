#include "engine/input/input_mapping.h"

#include "engine/core/per_run.h"

namespace engine {
namespace {

struct MappingState {
    MappingState()
    {
        controllers.push_back(std::make_unique<Controller>(ControllerType::Keyboard, 0, "Keyboard"));
        controllers.push_back(std::make_unique<Controller>(ControllerType::Mouse, 0, "Mouse"));
    }

    std::vector<std::unique_ptr<Controller>> controllers;
    InputPlayer player, systemPlayer;
    Event<const ControllerStatus&> onConnected, onAboutToDisconnect, onDisconnected;
    bool ready = false;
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

void InputMapping::Update()
{
    State().ready = true;
    Player().Update();
    SystemPlayer().Update();
}

Controller& InputMapping::Connect(std::string a_Name)
{
    int id = 0;
    while (FindController(ControllerType::Joystick, id))
        ++id;
    Controller& joystick = *State().controllers.emplace_back(
        std::make_unique<Controller>(ControllerType::Joystick, id, std::move(a_Name)));
    Player().AddController(joystick);
    SystemPlayer().AddController(joystick);
    State().onConnected.InvokeGuarded(StatusOf(joystick));
    return joystick;
}

void InputMapping::Disconnect(Controller& a_Joystick)
{
    const ControllerStatus status = StatusOf(a_Joystick);
    State().onAboutToDisconnect.InvokeGuarded(status);
    std::erase_if(State().controllers, [&](const auto& a_Other) { return a_Other.get() == &a_Joystick; });
    State().onDisconnected.InvokeGuarded(status);
}

} // namespace engine
