#pragma once

#include "content/kit/shape.h"

// What people have left on the shore. Everything stands on y = 0 and shows its best side to -z.
namespace content {

/// Knee-high, with a heap of that colour in it.
Shape FilledPail(engine::Color a_Filling);

/// Stuck in the sand.
Shape Spade();

/// A net with cork floats, hung to dry between two poles 3 m apart.
Shape DryingNet();

Shape LobsterPot();
Shape SandCastle();
Shape StripedBall();

/// A board with a curled nose towards +x.
Shape ParkedToboggan();

/// A head-high sign with a white bird on it.
Shape BirdSign();

/// A screen of cut reeds, 2.6 m wide, for hunters to crouch behind.
Shape HuntersHide();

/// A wooden duck that faces +z, with its waterline at y = 0.
Shape Decoy();

/// A post with an arm. A lantern hangs at `LAMP_POST_HOOK`.
Shape LampPost();
inline constexpr engine::Vector3 LAMP_POST_HOOK{0.42f, 1.78f, 0};

} // namespace content
