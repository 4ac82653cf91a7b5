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

/// Half way between the opposite of the wind-up and `a_Ahead`, and as strong as the wind-up is deep.
inline engine::Vector3 StickThrowForce(engine::Vector3 a_WindUp, engine::Vector3 a_Ahead, float a_Multiplier)
{
    return (a_Ahead.Normalised() - a_WindUp.Normalised()).Normalised() * (a_WindUp.Length() * a_Multiplier);
}

} // namespace Corvel
