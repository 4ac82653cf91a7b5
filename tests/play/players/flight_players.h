#pragma once

#include "tests/play/game_test.h"

// Each plays the loaded scene with the test's device, and returns without leaving it.
namespace test {

/// Holds the middle of the corridor until the flight ends, and answers whether he reached the sailors.
bool FlyToTheSailors(GameTest& a_Game);

/// Plays as someone new to it would: leans against each gust that the streaks show, a moment late and with full
/// force, and between gusts steers back towards the middle. Answers whether he reached the sailors.
bool FlyLikeANewcomer(GameTest& a_Game);

/// Tries until the sailors are saved.
void PlaySailors(GameTest& a_Game);

/// Turns round often enough for the achievement.
void PlaySanctuary(GameTest& a_Game);

/// Ways to come to the light.
enum class Arrival {
    Straight, ///< Low and level, by the arrow alone.
    High,     ///< Climbing all the way, by the arrow.
    Circling, ///< Round and round the lighthouse before it is lit, until the light takes him there.
};

/// Heads for the light from the start, beating his wings, until it takes him. The cutscene then leaves the scene by
/// itself.
void PlayEternal(GameTest& a_Game, Arrival a_Arrival = Arrival::Straight);

/// Rides either of the dunes' slopes, weaving from side to side, through so many resets.
/// `a_EachFrame` is for a test's own checks.
void PlayDunes(
    GameTest& a_Game, int a_Resets = 1, const std::function<void()>& a_EachFrame = [] {});

} // namespace test
