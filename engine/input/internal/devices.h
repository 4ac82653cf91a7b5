#pragma once

#include "engine/input/input.h"
#include "engine/input/input_mapping.h"

#include <bitset>
#include <memory>
#include <vector>

namespace engine {

/// The state of every input device: written by the host, read by `Input` and the mapping layer.
struct Devices {
    std::array<ButtonState, std::size_t(Key::Count)> keys;
    std::bitset<std::size_t(Key::Count)> repeatingKeys;
    std::string typedText;

    std::array<ButtonState, std::size_t(MouseButton::Count)> mouseButtons;
    Vector2 wheel;

    std::vector<Touch> touches;

    Vector2 pointerPosition;
    Vector2 previousPointerPosition;
    ButtonState pointer;
    int pointerFinger = -1; ///< The finger that holds the pointer, if any.
    bool pointerIsFinger = false;

    /// Makes the last frame's state the previous one.
    void BeginFrame();

    bool AnyKeyboardKeyDown() const;
    bool AnyPressDown() const;
};

} // namespace engine
