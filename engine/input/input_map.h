#pragma once

#include "engine/input/controls.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// What drives a named action. Any one of the controls is enough; a chord needs all of its own.
struct Binding {
    enum class Press { None, LeftButton, LeftButtonOrFinger };

    std::vector<Key> keys;
    std::vector<Key> negativeKeys;
    std::vector<Key> keyChord; ///< Either of a pair of modifier keys serves for the left one.
    std::vector<PadButton> buttons;
    std::vector<PadButton> negativeButtons;
    std::vector<PadButton> buttonChord;
    std::optional<PadAxis> stick;
    Press press = Press::None;
    bool wheel = false;
};

struct InputAction {
    std::string name;
    Binding binding;
};

using InputMap = std::vector<InputAction>;

} // namespace engine
