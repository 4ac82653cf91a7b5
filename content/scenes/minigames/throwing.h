#pragma once

#include "content/scenery/shore.h"

namespace Corvel {
class Throwable;
}

// What the two throwing games share.
namespace content {

/// Makes the land within an area solid, on a new object.
engine::SceneObject& AddSolidGround(const Shore& a_Shore, engine::Rect a_Area);

/// For an object with a rigid body: a whoosh as it leaves the hand, and a thud as it lands.
void AddThrowSounds(engine::SceneObject& a_Thrown);

/// Sets how hard a flick throws, and keeps it so on displays that run at more than 60 frames a second.
/// `a_Scale` weighs the drag's speed, for a drag plane that lies farther from the camera than usual.
void TuneFlick(Corvel::Throwable& a_Throwable, float a_StrengthCap, float a_Scale = 1);

/// Corvel, sitting in the sand and watching.
void AddSeatedCorvel(engine::SceneBuilder& a_Scene, engine::Vector3 a_Position, float a_Yaw);

} // namespace content
