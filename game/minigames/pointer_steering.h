#pragma once

#include "engine/math/vector.h"

namespace engine {
class Camera;
}

namespace Corvel {

/// Lets a player steer with whichever they used last: the stick, or the pointer's place in the view.
class PointerSteering {
public:
    /// Once a frame. The first frame changes nothing, since the mouse has no previous position in the scene yet.
    void Update();

    bool IsTrackingPointer() const { return m_TrackingMouseOrTouch; }

    /// The "Horizontal" axis, or the pointer from -1 at the view's left edge to 1 at its right and no further.
    float Horizontal(const engine::Camera& a_Camera) const;

    /// The finger or the mouse, from (-1, -1) at the view's bottom left to (1, 1) at its top right; the middle while
    /// it is on one of the screen's buttons, or still where `Park` found it.
    static engine::Vector2 PointerDeflection(const engine::Camera& a_Camera);

    /// For a button that starts a flight under the pointer that pressed it: until the pointer moves, it steers nothing.
    static void Park();

private:
    bool m_TrackingMouseOrTouch = false;
    bool m_AfterFirstFrame = false;
};

} // namespace Corvel
