#pragma once

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,  ///< Draws back before it starts.
    OutBack, ///< Overshoots and settles.
};

/// Maps a progress of 0..1, to which it is clamped, so that 0 and 1 stay exactly what they are.
float Eased(Ease a_Ease, float a_Progress);

} // namespace engine
