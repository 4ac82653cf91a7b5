/*
 * Sails, dives and swims by feedback: most helpers send input again on every poll of `RunUntil`,
 * until the boat or the swimmer is where it should be or time runs out. The whole game chains them
 * in an order that the swimmer's states demand: he must be afloat before he dives, and afloat
 * again before he climbs aboard.
 */
#include "tests/play/players/swimming_player.h"

#include "game/minigames/swimming/swimming_boat.h"
#include "game/minigames/swimming/swimming_content.h"
#include "game/minigames/swimming/swimming_corvel.h"

using namespace engine;
using namespace Corvel;

namespace test {
namespace {

using State = SwimmingCorvel::SwimmingState;

// Answers false when time runs out and fails nothing itself, so callers wrap it in an expectation.
bool ReachesState(GameTest& a_Game, State a_State, float a_TimeLimit)
{
    const auto& swimmer = GameTest::The<SwimmingCorvel>();
    return a_Game.RunUntil([&] { return swimmer.State() == a_State; }, a_TimeLimit);
}

} // namespace

void SailTo(GameTest& a_Game, Vector2 a_Place)
{
    const Transform& boat = GameTest::The<SwimmingBoat>().GetTransform();
    EXPECT_TRUE(a_Game.RunUntil(
        [&] {
            const Vector3 way = Vector3{a_Place.x, 0, a_Place.y} - boat.Position();
            // Full helm from an angle of 30 upwards, less as the bow comes round: 15 gives 0.5,
            // which puts the pointer at x = 0.745. The factor 0.49 keeps even full helm inside the
            // view.
            const float helm = Clamp(SignedAngleAroundAxis(boat.Forward(), way, Vector3::UP) / 30, -1, 1);
            a_Game.UsesPointer() ? a_Game.Point({0.5f + 0.49f * helm, 0.5f}, true) : a_Game.Steer({helm, 1});
            return way.Length() < 5;
        },
        40));
    a_Game.Release();
}

void JumpIn(GameTest& a_Game)
{
    a_Game.Do("JumpIn", Key::Tab, PadButton::West);
    EXPECT_TRUE(ReachesState(a_Game, State::Surfaced, 4));
}

void ClimbAboard(GameTest& a_Game) { a_Game.Do("Aboard", Key::Tab, PadButton::West); }

void Dive(GameTest& a_Game)
{
    // For a pointer this is a short drag downwards; for keys the second pass just keeps the action
    // held.
    for (const float height : {0.6f, 0.4f}) {
        a_Game.UsesPointer() ? a_Game.Point({0.5f, height}, true) : a_Game.HoldAction(true);
        a_Game.RunFrames(2);
    }
    a_Game.Release();
    EXPECT_TRUE(ReachesState(a_Game, State::Underwater, 2));
}

bool SwimUntil(GameTest& a_Game, Vector2 a_Way, const std::function<bool()>& a_Condition, float a_TimeLimit)
{
    constexpr float TAP_SECONDS = 0.3f;
    const bool held = a_Game.RunUntil(
        [&] {
            if (a_Game.UsesPointer()) {
                a_Game.Point(Vector2{0.5f, 0.5f} + a_Way * 0.45f, true);
            } else {
                a_Game.Steer(a_Way);
                // Held for the first 0.15 of every 0.3 seconds, which makes a row of taps out of
                // one call per poll.
                a_Game.HoldAction(Repeat(Time::Now(), TAP_SECONDS) < TAP_SECONDS / 2);
            }
            return a_Condition();
        },
        a_TimeLimit);
    a_Game.Release();
    return held;
}

void PlaySwimming(GameTest& a_Game)
{
    SailTo(a_Game, {0, 66});
    JumpIn(a_Game);
    ASSERT_EQ(GameTest::The<SwimmingContent>().m_Depth, SwimmingDepth::Deep);
    Dive(a_Game);
    const Transform& swimmer = GameTest::The<SwimmingCorvel>().GetTransform();
    // Met one unit above the depth of the bed, so he need not touch it.
    EXPECT_TRUE(SwimUntil(
        a_Game, {0, -1}, [&] { return swimmer.Position().y < 1 - SwimmingContent::DEEP_DEPTH; }, 10));
    // `SwimUntil` has let go of everything, so he comes up here without any input.
    EXPECT_TRUE(ReachesState(a_Game, State::Surfaced, 25));
    ClimbAboard(a_Game);
}

} // namespace test
