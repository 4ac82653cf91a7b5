/*
 * Builds the table that ties action names to keys, pad controls, the wheel and pointer presses. A
 * local helper appends one entry for each name, so actions that share controls still get entries
 * of their own, and no name occurs twice. Several actions share a key or button, such as Space, so
 * readers must choose by name which action counts at the moment.
 */
#include "content/input_map.h"

using namespace engine;

namespace content {

InputMap MakeInputMap()
{
    using enum Binding::Press;
    InputMap map;
    const auto bind = [&map](std::initializer_list<const char*> a_Actions, const Binding& a_Binding) {
        for (const char* action : a_Actions)
            map.push_back({action, a_Binding});
    };

    // The plain lists push the value up and the negative ones push it down: right is positive
    // here, and up is positive in `vertical`.
    const Binding horizontal{.keys = {Key::Right, Key::D},
                             .negativeKeys = {Key::Left, Key::A},
                             .buttons = {PadButton::Right},
                             .negativeButtons = {PadButton::Left},
                             .stick = PadAxis::LeftX};
    const Binding vertical{.keys = {Key::Up, Key::W},
                           .negativeKeys = {Key::Down, Key::S},
                           .buttons = {PadButton::Up},
                           .negativeButtons = {PadButton::Down},
                           .stick = PadAxis::LeftY};
    // Copied before the wheel is switched on, so that the wheel drives `UIScrollVertical` and
    // leaves the three actions bound to `vertical` alone.
    Binding scroll = vertical;
    scroll.wheel = true;
    bind({"Horizontal", "HubMoveHorizontal", "UIHorizontal"}, horizontal);
    bind({"Vertical", "HubMoveVertical", "UIVertical"}, vertical);
    bind({"UIScrollVertical"}, scroll);

    bind({"HubInteract", "UISubmit", "Submit", "PickUp", "Swim"},
         {.keys = {Key::Space, Key::Enter}, .buttons = {PadButton::South}});
    bind({"Dismiss", "Flap", "Accelerate"},
         {.keys = {Key::Space, Key::Enter}, .buttons = {PadButton::South}, .press = LeftButtonOrFinger});
    bind({"HubClick"}, {.press = LeftButtonOrFinger});

    // The readers of these look at touches themselves, so a finger must not count twice.
    bind({"Dig", "Draw"}, {.keys = {Key::Space}, .buttons = {PadButton::South}, .press = LeftButton});
    bind({"Swipe", "Pan", "PickUpMouse", "SwimMouse", "Sail"}, {.press = LeftButton});

    bind({"SceneNext"}, {.keys = {Key::N}, .buttons = {PadButton::North}});
    bind({"Sail/Swim", "Reset"}, {.keys = {Key::Tab, Key::R}, .buttons = {PadButton::West}});
    bind({"Help"}, {.keys = {Key::H, Key::F1}, .buttons = {PadButton::Start}});
    bind({"Back"}, {.keys = {Key::Escape}, .buttons = {PadButton::Back}});
    bind({"ExitMinigame", "UICancel"}, {.keys = {Key::Backspace}, .buttons = {PadButton::East}});

    // Signing out erases progress, so it must be hard to do by accident.
    bind({"SignOut"}, {.keyChord = {Key::LeftControl, Key::LeftShift, Key::Delete},
                       .buttonChord = {PadButton::LeftShoulder, PadButton::RightShoulder, PadButton::North}});
    return map;
}

} // namespace content
