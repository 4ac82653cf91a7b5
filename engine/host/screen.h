#pragma once

#include "engine/math/vector.h"

namespace engine {

/// The picture's size in pixels, which on a dense display is more than the window's size in points.
/// Never below 1x1, and the same for a whole frame.
class Screen {
public:
    static int Width();
    static int Height();
    static Vector2 Size() { return {float(Width()), float(Height())}; }

    /// Takes effect in the next frame.
    static void SetResolution(int a_Width, int a_Height, bool a_FullScreen);
    static bool IsFullScreen();
};

} // namespace engine
