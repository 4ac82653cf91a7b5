#pragma once

#include <memory>

namespace engine {
class Sprite;
}

namespace content {

enum class Icon {
    None,
    Back,
    Boat,
    Book,
    Close,
    Dive,
    Footprints,
    Forward,
    Globe,
    Help,
    Home,
    Keys,
    Lock,
    Menu,
    Music,
    Next,
    Pad,
    Play,
    Pointer,
    Power,
    Previous,
    Retry,
    Ring,
    Shell,
    Skip,
    Speaker,
    Tick,
    Wave,
};

/// A square line drawing in white, for an image to tint; null for `Icon::None`.
std::shared_ptr<engine::Sprite> IconSprite(Icon a_Icon);

} // namespace content
