#pragma once

#include "tests/play/game_test.h"

namespace Corvel {
class CocklesCollectible;
}

// Places are (x, z) on the sand.
namespace test {

/// Steers along each axis until something that follows the stick is that close to a place on the ground.
void SteerTo(GameTest& a_Test, const engine::Transform& a_Moved, engine::Vector2 a_Place, float a_Tolerance);

/// The spot not yet collected that lies nearest to a place, if any.
const Corvel::CocklesCollectible* NearestCockle(engine::Vector3 a_To);

/// Pans the view as far as is needed, and digs so many times at a spot.
void DigAt(GameTest& a_Test, const Corvel::CocklesCollectible& a_Spot, int a_Digs);

/// Digs up cockles, the nearest first, until the counter has reached that number.
void CollectCockles(GameTest& a_Test, int a_Count);

/// Digs up twenty.
void PlayCockles(GameTest& a_Test);

/// Draws one line through the places. Keys go only straight or diagonally between them.
void DrawStroke(GameTest& a_Test, const std::vector<engine::Vector2>& a_Places);

/// Draws a boat, and has a frame drawn so that it reaches the picture. `ARTIST` is earned back in the first hub.
void PlayDrawing(GameTest& a_Test);

} // namespace test
