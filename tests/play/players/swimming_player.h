#pragma once

#include "tests/play/game_test.h"

namespace test {

/// Sails until the boat is within a few metres of a place (x, z), and lets go.
void SailTo(GameTest& a_Game, engine::Vector2 a_Place);

/// Leaves the boat, and waits until he is afloat.
void JumpIn(GameTest& a_Game);
void ClimbAboard(GameTest& a_Game);

/// From the surface until he is under water.
void Dive(GameTest& a_Game);

/// Strokes one way until the condition holds; false if it does not in time.
[[nodiscard]] bool SwimUntil(GameTest& a_Game, engine::Vector2 a_Way, const std::function<bool()>& a_Condition,
                             float a_TimeLimit = 20);

/// Sails out to deep water, dives to the bed and stays until his breath is gone, which earns `ADVENTURISTS` and
/// `DIVE_EXPERT`. It ends back in the boat.
void PlaySwimming(GameTest& a_Game);

} // namespace test
