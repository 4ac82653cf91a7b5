#include "tests/play/players/flight_players.h"

#include <deque>

#include "engine/ui/rect_transform.h"
#include "game/minigames/dunes/dunes_rider.h"
#include "game/minigames/eternal/eternal_mr_ombry.h"
#include "game/minigames/sailors/sailors_dialog_window.h"
#include "game/minigames/sailors/sailors_mr_ombry.h"
#include "game/minigames/sanctuary/sanctuary_corvel.h"

using namespace engine;
using namespace Corvel;

namespace test {
namespace {

/// The stick, or the pointer held at the matching place in the view.
void Lean(GameTest& a_Game, Vector2 a_Deflection)
{
    const Vector2 limited{Clamp(a_Deflection.x, -1, 1), Clamp(a_Deflection.y, -1, 1)};
    if (a_Game.UsesPointer())
        a_Game.Point(Vector2{0.5f, 0.5f} + Scale(limited, {0.49f, 0.35f}), true);
    else
        a_Game.Steer(limited);
}

} // namespace

bool FlyToTheSailors(GameTest& a_Game)
{
    const auto& flight = GameTest::The<SailorsMrOmbry>();
    const SailorsDialogWindow& dialog = *flight.m_DialogWindow;
    float lastX = flight.GetTransform().Position().x;
    EXPECT_TRUE(a_Game.RunUntil(
        [&] {
            const float x = flight.GetTransform().Position().x;
            const float drift = (x - std::exchange(lastX, x)) / a_Game.m_FrameTime;
            Lean(a_Game, {-0.5f * x - 0.7f * drift, 0});
            return dialog.IsActiveAndEnabled();
        },
        40));
    a_Game.Release();
    return dialog.m_Success->IsActiveSelf();
}

bool FlyLikeANewcomer(GameTest& a_Game)
{
    // A hand, not a controller: it sees what was there a reaction time ago, presses all the way or not at all (the
    // pointer goes near the screen's side), for a fixed while at least and for as long as what it sees asks, and
    // then looks again before it presses anew.
    constexpr float REACTION_SECONDS = 0.3f, PRESS_SECONDS = 0.35f, AIM_DEGREES = 4, SLANT_DEGREES = 20;
    const auto& flight = GameTest::The<SailorsMrOmbry>();
    const SailorsDialogWindow& dialog = *flight.m_DialogWindow;
    const Transform& bird = *flight.GetTransform().Find("Model");
    struct Seen {
        float time, turn;
    };
    std::deque<Seen> seen;
    float pressed = 0, pressedUntil = -1, lookAgainAt = 0;
    const auto lean = [&](float a_Side) {
        if (a_Game.UsesPointer())
            a_Game.Point({0.5f + 0.4f * a_Side, 0.5f}, a_Side != 0);
        else
            a_Game.Steer({a_Side, 0});
        pressed = a_Side;
    };
    EXPECT_TRUE(a_Game.RunUntil(
        [&] {
            // Against the rain's slant, which leans away from the side that a gust comes from; otherwise, to turn his
            // head towards the gap between the lamps, as if the keys turned him.
            const Vector3 at = bird.Position(), heading = bird.Forward();
            const Vector3 gap = (flight.m_LeftGoalMarker->Position() + flight.m_RightGoalMarker->Position()) / 2;
            const float aim = (std::atan2(heading.x, heading.z) - std::atan2(gap.x - at.x, gap.z - at.z)) * RAD_TO_DEG;
            const float slant = SignedDegrees(flight.m_RainRotation->EulerAngles().y);
            const float turn = std::abs(slant) > SLANT_DEGREES ? Sign(slant)
                               : std::abs(aim) > AIM_DEGREES   ? -Sign(aim)
                                                               : 0;
            seen.push_back({Time::Now(), turn});
            while (seen.size() > 1 && seen[1].time <= Time::Now() - REACTION_SECONDS)
                seen.pop_front();
            const float wanted = seen.front().time <= Time::Now() - REACTION_SECONDS ? seen.front().turn : 0;
            if (pressed != 0 && Time::Now() >= pressedUntil && wanted != pressed) {
                lean(0);
                lookAgainAt = Time::Now() + REACTION_SECONDS;
            } else if (pressed == 0 && wanted != 0 && Time::Now() >= lookAgainAt) {
                lean(wanted);
                pressedUntil = Time::Now() + PRESS_SECONDS;
            }
            return dialog.IsActiveAndEnabled();
        },
        40));
    a_Game.Release();
    return dialog.m_Success->IsActiveSelf();
}

void PlaySailors(GameTest& a_Game)
{
    for (int attempt = 0; !FlyToTheSailors(a_Game); ++attempt) {
        ASSERT_LT(attempt, 4);
        a_Game.Do("TryAgain", Key::Space, PadButton::South);
    }
}

void PlaySanctuary(GameTest& a_Game)
{
    const Transform& flier = GameTest::The<SanctuaryCorvel>().GetTransform();
    for (int turn = 0; turn < SanctuaryCorvel::TURNS_FOR_ACHIEVEMENT; ++turn) {
        const float back = -Sign(flier.Forward().x);
        if (a_Game.UsesPointer()) {
            a_Game.Point({0.5f, 0.4f}, true);
            a_Game.RunFrames();
        }
        Lean(a_Game, {back * 0.5f, a_Game.UsesPointer() ? -0.2f : 0});
        a_Game.RunFrames(3);
        a_Game.Release();
        a_Game.RunSeconds(1.3f);
        ASSERT_NEAR(flier.Forward().x, back, 0.001f) << "turn " << turn;
    }
}

void PlayEternal(GameTest& a_Game, Arrival a_Arrival)
{
    // He steers by the arrow on the screen alone, as a player who has only just been told of it would; the one who
    // circles the lighthouse found it by looking.
    const auto& flight = GameTest::The<EternalMrOmbry>();
    SceneObject* pointer = SceneManager::FindObject("Light Pointer");
    ASSERT_NE(pointer, nullptr);
    const RectTransform& arrow = RectTransform::Of(pointer->GetTransform().Find("Arrow")->GetObject());
    const float halfWidth = RectTransform::Of(*pointer).Size().x / 2;
    const Transform& bird = flight.GetTransform();
    if (!a_Game.UsesPointer())
        a_Game.HoldAction(true);
    EXPECT_TRUE(a_Game.RunUntil(
        [&] {
            float turn = std::clamp(2 * arrow.AnchoredPosition().x / halfWidth, -1.0f, 1.0f), climb = 0;
            // The stick pulled back climbs, as does the pointer high in the view.
            if (a_Arrival == Arrival::High)
                climb = a_Game.UsesPointer() ? 1 : -1;
            if (a_Arrival == Arrival::Circling) {
                const Vector3 way = (flight.m_Beacon - bird.Position()).WithY(0);
                const float off = SignedDegrees(std::atan2(way.x, way.z) * RAD_TO_DEG - bird.EulerAngles().y);
                turn = way.Length() < 30 ? 1 : Clamp(off / 30, -1.0f, 1.0f);
            }
            Lean(a_Game, {turn, climb});
            return flight.m_EndingCutscene->IsActiveSelf();
        },
        a_Arrival == Arrival::Circling ? 90 : 60));
    a_Game.Release();
}

void PlayDunes(GameTest& a_Game, int a_Resets, const std::function<void()>& a_EachFrame)
{
    const Transform& rider = GameTest::The<DunesRider>().GetTransform();
    float lastZ = rider.Position().z;
    int resets = 0;
    if (!a_Game.UsesPointer())
        a_Game.HoldAction(true);
    EXPECT_TRUE(a_Game.RunUntil(
        [&] {
            Lean(a_Game, {std::sin(Time::Now()), -0.6f});
            const float z = rider.Position().z;
            resets += z < std::exchange(lastZ, z) - 10;
            a_EachFrame();
            return resets == a_Resets;
        },
        45 * float(a_Resets)));
    a_Game.Release();
}

} // namespace test
