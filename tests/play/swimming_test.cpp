/*
 * Plays the swimming game from the boat to the sea floor and back, through the same input that a
 * player has. The first two suites run once for each device they are given, the bay's tests on the
 * pad alone, and the last one only measures texts. Their helpers sail, jump in, dive and climb
 * aboard, and the tests then read the scene's own objects. The swimmer and the site are looked up
 * after a jump, since they belong to the dive.
 */
#include "engine/audio/audio_source.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphics/text.h"
#include "game/minigames/steering/steerable_agent.h"
#include "game/minigames/swimming/swimming_boat.h"
#include "game/minigames/swimming/swimming_content.h"
#include "game/minigames/swimming/swimming_corvel.h"
#include "game/minigames/swimming/swimming_music.h"
#include "tests/play/players/swimming_player.h"
#include "tests/support/text_watch.h"

using namespace engine;
using namespace Corvel;

namespace {

using State = SwimmingCorvel::SwimmingState;

struct SwimmingTest : test::DeviceTest {};

TEST_P(SwimmingTest, ADiveToTheDeepestBedOnOneBreathEarnsBothAchievements)
{
    BootInto("Swimming");
    // Set to watch before the dive, because the message may have come and gone by the time the
    // game has been played.
    auto& told = Spawn<test::TextWatch>();
    told.m_Text = "All the way down to the sea floor!";
    test::PlaySwimming(*this);
    EXPECT_TRUE(HasEarned(AchievementID::ADVENTURISTS));
    EXPECT_TRUE(told.m_IsSeen) << "the player is told";
    EXPECT_TRUE(HasEarned(AchievementID::DIVE_EXPERT));
    EXPECT_TRUE(test::CanUse("JumpIn"));
    Do("Back", Key::Escape, PadButton::Back);
    EXPECT_TRUE(Reaches("Title"));
}

TEST_P(SwimmingTest, InTheShallowsHeSwimsToEitherSideAndUpAndIsToldOfTheFloorButEarnsNothing)
{
    BootInto("Swimming");
    test::JumpIn(*this);
    // Held by reference for the whole dive, so it must be looked up after the jump and not used
    // once he is back aboard.
    const auto& swimmer = The<SwimmingCorvel>();
    const Transform& body = swimmer.GetTransform();
    const auto& muffler = The<SwimmingMusic>().RequireComponent<AudioLowPassFilter>();
    auto& told = Spawn<test::TextWatch>();
    told.m_Text = "All the way down to the sea floor!";
    test::Dive(*this);
    EXPECT_TRUE(muffler.IsEnabled());
    EXPECT_FALSE(told.m_IsSeen) << "not before the floor";
    // Read here, between surface and floor; by the time it is checked below, the gauge has moved
    // on.
    const float partWay = test::ProgressShown();
    EXPECT_TRUE(test::IsTextShown("To swim down")) << "under water he is told how to go down";
    // Expected to fail: he pushes down for the whole three seconds and the floor stops him before
    // -3.6. That also makes sure that he has reached it for the checks that follow.
    EXPECT_FALSE(SwimUntil(
        *this, {0, -1}, [&] { return body.Position().y < -3.6f; }, 3));
    RunSeconds(0.5f);
    EXPECT_GT(partWay, 0.1f) << "the gauge shows how deep he is";
    EXPECT_EQ(test::ProgressShown(), 1) << "and is full at the floor";
    EXPECT_FALSE(test::IsTextShown("To swim down")) << "and not once he is there";

    for (const float side : {-1.0f, 1.0f}) {
        // Multiplying by the side lets one test serve both directions: at x = -3.6 on the left,
        // -3.6 * -1 = 3.6 passes 3.5.
        EXPECT_TRUE(SwimUntil(
            *this, {side, 0}, [&] { return body.Position().x * side > 3.5f; }, 6));
        EXPECT_TRUE(test::IsNear(body.Forward(), Vector3::RIGHT * side, 0.01f));
        RunSeconds(1);
        // 0.5 is the middle of the view, so he may stand between 0.3 and 0.7 of its width.
        EXPECT_NEAR(Camera::Main()->WorldToViewportPoint(body.Position()).x, 0.5f, 0.2f)
            << "the view goes some of his way, so that he stays near its middle";
    }
    EXPECT_TRUE(SwimUntil(
        *this, {0, 1}, [&] { return swimmer.State() == State::Surfaced; }, 4));
    RunSeconds(1);
    EXPECT_EQ(test::ProgressShown(), 0) << "at the surface the note has the place";
    // His x is left out, since he comes up wherever he swam to; height and depth into the scene
    // must be back at zero.
    EXPECT_TRUE(test::IsNear(body.Position().WithX(0), {}, 0.05f));
    EXPECT_FALSE(muffler.IsEnabled());
    EXPECT_FALSE(HasEarned(AchievementID::ADVENTURISTS) || HasEarned(AchievementID::DIVE_EXPERT));
    EXPECT_TRUE(told.m_IsSeen) << "down to the floor of the shallows, he is told so all the same";
}

INSTANTIATE_TEST_SUITE_P(Devices, SwimmingTest, test::DeviceTest::AllDevices());

struct JumpInByPointerTest : test::DeviceTest {};

// The boat runs on after the sail is let go, and a hand holds a press for a moment: the place that he jumps into
// must be the one that the label named as his finger or the button went down, not where the boat has got to since;
// and back aboard he is still there.
TEST_P(JumpInByPointerTest, HeDivesWhereTheLabelSaidAsThePressWentDown)
{
    BootInto("Swimming");
    const Transform& boat = The<SwimmingBoat>().GetTransform();
    Point({0.5f, 0.5f}, true);
    // A press held in the middle of the view sails the boat. It is let go at 29, and the boat must
    // coast past 31.6 by itself.
    ASSERT_TRUE(RunUntil([&] { return boat.Position().z > 29; }, 10));
    Point({0.5f, 0.5f}, false);
    ASSERT_TRUE(RunUntil([&] { return boat.Position().z > 31.6f; }, 5));
    ASSERT_TRUE(test::IsTextShown("Coral garden"));

    // Pointing takes fractions of the window, while the button's centre comes in pixels.
    const Vector2 pixels = test::CentreOf("JumpIn"), button{pixels.x / Screen::Size().x, pixels.y / Screen::Size().y};
    Point(button, true);
    // The boat may drift on while the press is held, so the place under it at the release can
    // differ from the one at the press.
    RunSeconds(0.2f);
    Point(button, false);
    RunFrames(2);
    EXPECT_EQ(int(The<SwimmingContent>().ID()), int(SwimmingContentFlags::ShallowTwo));
    EXPECT_EQ(The<SwimmingCorvel>().State(), State::InitialDive);

    // The boat has waited for him where he left it.
    test::ClimbAboard(*this);
    // Time enough for a boat that still drifted to show another name.
    RunSeconds(2);
    EXPECT_TRUE(test::IsTextShown("Coral garden"));
}

INSTANTIATE_TEST_SUITE_P(Pointers, JumpInByPointerTest, ::testing::Values(test::Device::Touch, test::Device::Mouse));

struct BayTest : test::GameTest {
    void SetUp() override
    {
        // The device is chosen before the boot.
        m_Device = test::Device::Pad;
        BootInto("Swimming");
    }
};

/// How many points of the solid things on a site's bed lie where he swims along it, from side to side with room for
/// his arms: he would swim through them, or lie in them on the sand. Weed may stand there.
int SolidPointsInHisWay(const SwimmingContent& a_Site, float a_SwimmingZ, float a_HalfWidth)
{
    int inTheWay = 0;
    for (const MeshRenderer* renderer : a_Site.GetObject().GetComponentsInChildren<MeshRenderer>()) {
        const std::string& shader = renderer->DrawnMaterial().ShaderName();
        // The sand he swims over and the weed are told apart from solid things by their shader
        // alone.
        if (shader == "sand" || shader == "grass")
            continue;
        const Transform& placed = renderer->GetTransform();
        for (const Vector3 point : renderer->GetMesh()->positions) {
            // Mesh points are local to their object, so they are brought into the world before
            // they are compared with his path.
            const Vector3 seen = placed.TransformPoint(point);
            // Adds 1 for each point inside the strip. Swimming at z = 2, a point at 2.4 counts and
            // one at 2.5 does not. Height is left out, so a point above or below him counts as
            // well.
            inTheWay += std::abs(seen.x) < a_HalfWidth && std::abs(seen.z - a_SwimmingZ) < 0.45f;
        }
    }
    return inTheWay;
}

TEST_F(BayTest, EachOfTheNineZonesHasItsOwnSceneryAndTheBoatCannotLeaveThem)
{
    int seen = 0;
    for (const float z : {21.0f, 43.0f, 65.0f}) {
        for (const float x : {-24.0f, 0.0f, 24.0f}) {
            // The middle row is sailed the other way round, so that each trip leads to a
            // neighbouring zone: -24, 0, 24, then 24, 0, -24, then -24, 0, 24 again.
            test::SailTo(*this, {z == 43 ? -x : x, z});
            test::JumpIn(*this);
            const auto& site = The<SwimmingContent>();
            // The rows give 21 / 30 = 0, 43 / 30 = 1 and 65 / 30 = 2 once the fraction is cut off.
            EXPECT_EQ(int(site.m_Depth), int(z / 30));
            // Gathers the flags of the sites visited; a zone that showed another's scenery would
            // leave its own flag missing from the total below.
            seen |= int(site.ID());
            test::Dive(*this);
            const auto& swimmer = The<SwimmingCorvel>();
            EXPECT_EQ(SolidPointsInHisWay(site, swimmer.GetTransform().Position().z, swimmer.m_SwimmingAreaWidth / 2),
                      0)
                << site.GetObject().Name();
            test::ClimbAboard(*this);
        }
    }
    EXPECT_EQ(seen, int(SwimmingContentFlags::All));

    // Sails on from the last row for longer than the water should allow. If the boat could leave
    // the zones, the jump would find no site.
    Steer({0, 1});
    RunSeconds(15);
    test::JumpIn(*this);
    EXPECT_NE(SceneManager::FindComponent<SwimmingContent>(), nullptr);
}

TEST_F(BayTest, SchoolsKeepCrossingWithinTheWaterAndLeaveWithTheSwimmer)
{
    test::JumpIn(*this);
    RunSeconds(8);
    // A reference that turns false once its fish is gone. It shows below that the first school has
    // left, and that the later counts are not the same fish going round.
    const Ref<SteerableAgent> early = The<SteerableAgent>();
    std::size_t most = 0;
    for (int second = 0; second < 25; ++second) {
        RunSeconds(1);
        const auto fish = SceneManager::FindComponents<SteerableAgent>();
        // The greatest number at any one check, since schools come and go between them.
        most = std::max(most, fish.size());
        for (const SteerableAgent* one : fish)
            ASSERT_LT(one->GetTransform().Position().y, 0);
    }
    EXPECT_FALSE(early);
    EXPECT_THAT(most, ::testing::AllOf(::testing::Gt(60u), ::testing::Le(100u)));
    test::ClimbAboard(*this);
    EXPECT_EQ(SceneManager::FindComponent<SteerableAgent>(), nullptr);
}

TEST_F(BayTest, TheHelpAndTheControlsFollowTheMode)
{
    // Starts aboard, and each round ends by changing over. The third round shows that coming back
    // aboard also brings the first help back.
    for (const bool swimming : {false, true, false}) {
        Do("Help", Key::H, PadButton::Start);
        RunSeconds(0.5f);
        EXPECT_EQ(test::IsTextShown("Space dives"), swimming);
        EXPECT_EQ(test::IsTextShown("To dive, swipe down"), swimming);
        EXPECT_EQ(test::IsTextShown("Hold Up to sail"), !swimming);
        EXPECT_EQ(test::IsTextShown("Coral garden"), !swimming);
        Do("Help", Key::H, PadButton::Start); // Closes it: while it shows, the bay waits.
        Do("", Key::Tab, PadButton::West);
        // Leaves time for the jump or the climb to finish before the help is opened again.
        RunSeconds(6);
    }
}

// The note that names the place under the boat, with its depth, keeps both on one line in either language: broken,
// the depth read as a line of its own.
using SiteNoteTest = test::GameTest;

TEST_F(SiteNoteTest, EveryPlaceAndItsDepthFitOnOneLineInBothLanguages)
{
    int checked = 0;
    ForEachText({"Swimming"}, [&](const char*, std::string_view, Text& a_Text) {
        if (!a_Text.Term().starts_with("swimming.site."))
            return;
        for (const char* term : {"meadow", "coral", "pier", "kelp", "arch", "mooring", "whale", "wreck", "canyon"}) {
            a_Text.SetTerm(std::string("swimming.site.") + term);
            SCOPED_TRACE(a_Text.GetText());
            ++checked;
            // Fitting would shrink a text that is too long and hide the fault, so it is turned off
            // before the size is measured.
            a_Text.m_Fit = TextFit::None;
            // Half a line of slack: with a font of 30 and a spacing of 1 the limit is 45, which
            // one line keeps and two lines of 60 break.
            EXPECT_LT(a_Text.TextSize().y, 1.5f * a_Text.m_FontSize * a_Text.m_LineSpacing);
            EXPECT_LE(a_Text.TextSize().x, a_Text.GetRectTransform().Size().x + 1);
        }
    });
    // One note, nine places, two languages. The count also fails if no text matched the prefix and
    // nothing was measured.
    EXPECT_EQ(checked, 2 * 9);
}

} // namespace
