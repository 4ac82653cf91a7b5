#pragma once

#include "engine/math/vector.h"

namespace engine {
class SceneBuilder;
}

namespace Corvel {
class FetchBall;
}

namespace content {

/// Where the ball lies in Corvel's hand as he makes ready to throw, in his own space.
engine::Vector3 BallInCorvelsHand();

/// Corvel on his feet beside the throw: he holds the ball while it is in hand, throws it, watches it go and
/// cheers when it is brought back.
void AddThrowingCorvel(engine::SceneBuilder& a_Scene, engine::Vector3 a_Position, float a_Yaw,
                       Corvel::FetchBall& a_Ball);

} // namespace content
