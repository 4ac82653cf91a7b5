#pragma once

#include "tests/play/game_test.h"

namespace test {

/// A throw as each kind of device makes it. Places are in the view, 0..1 from the bottom left.
struct Throw {
    engine::Vector2 flickFrom, flickTo;
    int flickFrames = 8; ///< At 60 a second.
    engine::Vector2 stick;
};

/// Takes hold of what is at that place in the world, and winds up.
void WindUp(GameTest& a_Test, engine::Vector3 a_GrabAt, const Throw& a_Throw);

/// Finishes the throw that `WindUp` began.
void LetFly(GameTest& a_Test, const Throw& a_Throw);

/// Throws the ball, and answers whether it can be picked up again within half a minute.
[[nodiscard]] bool ThrowAndWaitForBall(GameTest& a_Test, const Throw& a_Throw);

/// Throws the ball into the sea, and waits each time until it is back.
void ThrowToSea(GameTest& a_Test, int a_Trips);
/// Three times.
void PlayFetch(GameTest& a_Test);

/// Throws fish to one of the pelicans, 0..2 from the left, until he has eaten one.
void FeedPelican(GameTest& a_Test, int a_Pelican);

/// Throws one fish at a pelican, 0..2 from the left, as a newcomer does who reads the help and aims by eye: by
/// pointer, a quick drag from the bucket towards where the bird stands on the screen; by keys or stick, a pull away
/// from the bird that is let go. Whether the bill is open is not watched. Answers whether he ate it.
[[nodiscard]] bool ThrowLikeANewcomer(GameTest& a_Test, int a_Pelican);

/// Favours one pelican after the other, until all have eaten and all have been angry.
void PlayFeeding(GameTest& a_Test);

} // namespace test
