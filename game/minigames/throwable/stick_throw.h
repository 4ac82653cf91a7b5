#pragma once

#include "game/shell/input/input_extender.h"

// A throw by stick works like a sling: the thing is drawn back, and flies the opposite way.
namespace Corvel {

/// The stick's reading as (x, y, 0), mirrored through the centre if it points up.
inline engine::Vector3 ReadWindUp()
{
    const engine::Vector2 stick = InputExtender::GetAxis2D("Horizontal", "Vertical");
    return engine::ToVector3(stick.y > 0 ? -stick : stick);
}

/// A sling drawn by the stick or the keys, which a newcomer lets go of by letting go of them: it keeps the deepest
/// pull, and is let go when the pull falls back to less than half of one that was drawn at least `a_ReleaseDepth`.
struct SlingPull {
    engine::Vector3 deepest;

    /// True in the frame that lets it go.
    bool Follow(engine::Vector3 a_Pull, float a_ReleaseDepth)
    {
        if (a_Pull.Length() >= deepest.Length()) {
            deepest = a_Pull;
            return false;
        }
        return deepest.Length() >= a_ReleaseDepth && a_Pull.Length() < deepest.Length() / 2;
    }
};

/// Half way between the opposite of the wind-up and `a_Ahead`, and as strong as the wind-up is deep.
inline engine::Vector3 StickThrowForce(engine::Vector3 a_WindUp, engine::Vector3 a_Ahead, float a_Multiplier)
{
    return (a_Ahead.Normalised() - a_WindUp.Normalised()).Normalised() * (a_WindUp.Length() * a_Multiplier);
}

} // namespace Corvel
