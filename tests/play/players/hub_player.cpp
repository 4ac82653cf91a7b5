/*
 * Walks the hub as a player would, holding a direction and looking at the result every few frames.
 * The walks share one loop that takes its goal as a predicate, dismisses story passages on the way
 * and gives up after a time limit. Entering a hotspot builds on walking to it, and reaching the
 * trail's end builds on entering. The reading functions poll in the same manner, with a limited
 * number of looks.
 */
#include "tests/play/players/hub_player.h"

#include "engine/ui/localization.h"
#include "game/hub/hotspots/mini_game_hot_spot.h"
#include "game/hub/walking/corvel_character.h"
#include "game/shell/transitions/scene_transition_info.h"

using namespace engine;
using namespace Corvel;

namespace test {
namespace {

// In seconds of unscaled time, so the limit also runs while game time is slowed or stopped.
constexpr float LONGEST_WALK = 120;

float PlaceOf(const Component* a_Component) { return a_Component->GetTransform().Position().x; }

/// Holds one direction, and looks up a few times a second. Where the boy stops at a card and stays, the walker lets go
/// and holds on again, as a player who sees him stand would.
bool WalkUntil(GameTest& a_Test, float a_Direction, const std::function<bool()>& a_HasArrived)
{
    const CorvelCharacter& corvel = GameTest::The<CorvelCharacter>();
    float lastX = PlaceOf(&corvel), stillSince = Time::UnscaledNow();
    // Arrival is tested before any input, so a walk that is already at its goal returns at once.
    for (const float giveUp = Time::UnscaledNow() + LONGEST_WALK; !a_HasArrived(); a_Test.RunFrames(6)) {
        if (Time::UnscaledNow() > giveUp)
            return false;
        // A dismissed passage counts as movement, because dismissing it let go of the direction
        // and took time. Otherwise more than 0.01 units since the last look is needed.
        if (DismissStory(a_Test) || std::abs(PlaceOf(&corvel) - std::exchange(lastX, PlaceOf(&corvel))) > 0.01f)
            stillSince = Time::UnscaledNow();
        if (Time::UnscaledNow() - stillSince > 0.6f) {
            a_Test.Release();
            stillSince = Time::UnscaledNow();
        }
        // The pointer goes near the edge of the view: x is 0.95 to walk right and 0.05 to walk
        // left.
        if (a_Test.UsesPointer())
            a_Test.Point({0.5f + a_Direction * 0.45f, 0.3f}, true);
        else
            a_Test.Steer({a_Direction, 0});
    }
    a_Test.Release();
    return true;
}

} // namespace

bool DismissStory(GameTest& a_Test)
{
    if (!IsTextShown(Localization::Translate("common.continue")))
        return false;
    // The walking input is let go first, so that the press below is a new one and not the old one
    // continued.
    a_Test.Release();
    if (a_Test.UsesPointer())
        a_Test.Point({0.5f, 0.3f}, true);
    else
        a_Test.HoldAction(true);
    a_Test.RunFrames();
    a_Test.Release();
    a_Test.RunSeconds(0.4f);
    return true;
}

bool ReadOnToTheMenuButton(GameTest& a_Test)
{
    // Forty looks a quarter of a second apart give at least ten seconds before giving up.
    for (int look = 0; look < 40 && !CanUse("Menu"); ++look) {
        DismissStory(a_Test);
        a_Test.RunSeconds(0.25f);
    }
    return CanUse("Menu");
}

void WalkTo(GameTest& a_Test, float a_X)
{
    const CorvelCharacter* corvel = &GameTest::The<CorvelCharacter>();
    const float direction = Sign(a_X - PlaceOf(corvel));
    // Multiplying by the direction makes one test serve both ways. Walking left to 3, a place of 5
    // gives -2 and goes on, while 2.9 gives 0.1 and stops.
    ASSERT_TRUE(WalkUntil(a_Test, direction, [&] { return (PlaceOf(corvel) - a_X) * direction >= 0; })) << a_X;
}

void WalkToHotspot(GameTest& a_Test, const std::string& a_Scene)
{
    const auto hotspots = SceneManager::FindComponents<MiniGameHotSpot>();
    const auto hotspot = std::ranges::find_if(
        hotspots, [&](MiniGameHotSpot* a_Hotspot) { return a_Hotspot->m_MiniGameSetupInfo->SceneName() == a_Scene; });
    ASSERT_NE(hotspot, hotspots.end()) << "No hotspot leads to " << a_Scene;
    const float direction = Sign(PlaceOf(*hotspot) - PlaceOf(&GameTest::The<CorvelCharacter>()));
    ASSERT_TRUE(WalkUntil(a_Test, direction, [&] { return CanUse("Enter " + a_Scene); })) << a_Scene;
}

void EnterHotspot(GameTest& a_Test, const std::string& a_Scene)
{
    // A fatal assertion only leaves the function it is in, so without this wrapper a failed walk
    // would still go on to press the button.
    ASSERT_NO_FATAL_FAILURE(WalkToHotspot(a_Test, a_Scene));
    a_Test.Do("Enter " + a_Scene, Key::Space, PadButton::South);
    ASSERT_TRUE(a_Test.Reaches(a_Scene));
}

void WalkToEnd(GameTest& a_Test)
{
    const auto hotspots = SceneManager::FindComponents<MiniGameHotSpot>();
    // Taking the maximum of an empty range is undefined, so this has to come first. The hotspot
    // with the largest x is the trail's end.
    ASSERT_FALSE(hotspots.empty());
    EnterHotspot(a_Test, std::string(std::ranges::max(hotspots, {}, PlaceOf)->m_MiniGameSetupInfo->SceneName()));
}

void ReadEnding(GameTest& a_Test)
{
    // Ends early once the active scene is no longer the ending.
    for (int look = 0; look < 200 && SceneManager::ActiveScene().Name() == "Ending"; ++look) {
        DismissStory(a_Test);
        a_Test.RunSeconds(0.25f);
    }
    ASSERT_TRUE(a_Test.Reaches("Title"));
}

} // namespace test
