#include "content/scenes/minigames/dunes/slope.h"
#include "engine/physics/puppet.h"
#include "engine/render/camera.h"
#include "game/minigames/dunes/dunes_corvel.h"
#include "game/minigames/dunes/dunes_mr_ombry.h"
#include "game/minigames/dunes/dunes_toboggan.h"
#include "tests/play/players/flight_players.h"

using namespace engine;
using namespace Corvel;

namespace {

struct DunesTest : test::DeviceTest {
    static float HeightAboveSand(const Transform& a_Rider)
    {
        const Vector3 position = a_Rider.Position();
        return position.y - content::OnSlope(position.x, position.z).y;
    }
};

TEST_P(DunesTest, TheTobogganGoesThroughThreeResetsUprightAndWithoutAJolt)
{
    BootInto("Dunes");
    const Transform& toboggan = The<DunesToboggan>().GetTransform();
    float lastZ = toboggan.Position().z, lastStep = 0, greatestJolt = 0, leastUpright = 1, lowest = 1;
    Bounds visited;
    const std::string praise = "All that way down";
    bool isPraised = false;
    EXPECT_FALSE(test::IsTextShown(praise));
    test::PlayDunes(*this, 3, [&] {
        isPraised = isPraised || test::IsTextShown(praise);
        // Seen from the sand, which repeats, a reset is a step like the one before it.
        const float z = toboggan.Position().z;
        const float step = std::remainder(z - std::exchange(lastZ, z), content::SLOPE_STRETCH);
        if (lastStep != 0)
            greatestJolt = std::max(greatestJolt, std::abs(step - lastStep));
        lastStep = step;
        leastUpright = std::min(leastUpright, toboggan.Up().y);
        lowest = std::min(lowest, HeightAboveSand(toboggan));
        visited.Include(toboggan.Position());
    });
    EXPECT_LT(greatestJolt, 0.06f);
    EXPECT_GT(leastUpright, 0.75f);
    EXPECT_GT(lowest, 0);
    EXPECT_GT(visited.Size().x, 4);
    EXPECT_LT(visited.Size().z, content::SLOPE_STRETCH + 1);
    EXPECT_TRUE(isPraised) << "a slope without a foot says when the ride has gone far";
}

// The bar fills with the way down, and the praise comes as it is full, for a ride steered or let run.
TEST_P(DunesTest, TheBarFillsWithTheWayDownAndThePraiseComesAsItIsFull)
{
    BootInto("Dunes");
    for (const float side : {1.0f, -1.0f}) {
        UsesPointer() ? Point({0.5f + 0.4f * side, 0.5f}, true) : Steer({side, 0});
        RunSeconds(2);
    }
    Release();
    RunSeconds(10);
    const float partWay = test::ProgressShown();
    EXPECT_GT(partWay, 0.1f) << "the bar shows the way down";
    EXPECT_LT(partWay, 0.9f);
    EXPECT_FALSE(test::IsTextShown("All that way down"));
    EXPECT_TRUE(RunUntil([] { return test::IsTextShown("All that way down"); }, 90));
    EXPECT_TRUE(RunUntil([] { return test::ProgressShown() > 0.999f; }, 1)) << test::ProgressShown();
}

TEST_P(DunesTest, SteeringRightGoesRightOnTheScreen)
{
    BootInto("Dunes");
    const auto& toboggan = The<DunesToboggan>();
    const Vector3 start = toboggan.GetTransform().Position();
    UsesPointer() ? Point({0.9f, 0.5f}, true) : Steer({1, 0});
    RunSeconds(2);
    // Where it is, against where it would be had it gone straight down the slope, as the camera shows them.
    const Vector3 end = toboggan.GetTransform().Position();
    const Camera& camera = *toboggan.m_Camera;
    const Vector3 straight{start.x, end.y, end.z};
    EXPECT_GT(camera.WorldToViewportPoint(end).x - camera.WorldToViewportPoint(straight).x, 0.1f);
}

TEST_P(DunesTest, TheBoyWaitsForInputThenTumblesThroughThreeResetsInOnePiece)
{
    BootInto("DunesRoll");
    const Transform& boy = The<DunesCorvel>().GetTransform();
    const Vector3 start = boy.Position();
    RunSeconds(2);
    EXPECT_EQ(boy.Position(), start);

    const std::vector<Muscle>& muscles = The<Puppet>().m_Muscles;
    const Transform& pelican = The<DunesMrOmbry>().GetTransform();
    float greatestTear = 0, farthestPelican = 0, lowest = 1, radiansRolled = 0;
    bool isPraised = false;
    test::PlayDunes(*this, 3, [&] {
        isPraised = isPraised || test::IsTextShown("All that way down, rolling!");
        for (const Muscle& muscle : muscles)
            greatestTear =
                std::max(greatestTear, Distance(muscle.body->GetTransform().Position(), muscle.target->Position()));
        farthestPelican = std::max(farthestPelican, Distance(pelican.Position(), boy.Position()));
        lowest = std::min(lowest, HeightAboveSand(boy));
        radiansRolled += muscles.front().body->AngularVelocity().x * m_FrameTime;
    });
    EXPECT_LT(greatestTear, 0.15f);
    EXPECT_LT(farthestPelican, 9);
    EXPECT_GT(lowest, 0);
    EXPECT_GT(radiansRolled / (2 * PI), 40);
    EXPECT_TRUE(isPraised);
}

// The words say "touch or click": one press of either sets him rolling where it pressed, as a moment on an arrow or
// the stick does.
TEST_P(DunesTest, OnePressOnASideRollsTheBoyThatWayOnTheScreen)
{
    BootInto("DunesRoll");
    const auto& tumbler = The<DunesCorvel>();
    const Transform& camera = tumbler.m_Camera->GetTransform();
    EXPECT_GT(Dot(camera.Forward(), Vector3::FORWARD), 0.8f) << "he is seen from behind, rolling away down the slope";
    const Vector3 start = tumbler.GetTransform().Position();
    UsesPointer() ? Point({0.9f, 0.5f}, true) : Steer({1, 0});
    RunFrames(6);
    Release();
    RunSeconds(1.5f);
    const Vector3 moved = tumbler.GetTransform().Position() - start;
    EXPECT_GT(moved.x * camera.Right().x, 0.3f) << "towards the side that was pressed, across the slope";
}

// "Down tucks into a ball", or a press low on the screen: a newcomer holds it, at the frame rate of a window drawn
// without a graphics card, and he keeps rolling until he is praised.
TEST_P(DunesTest, TheTuckedBoyKeepsRollingUntilHeIsPraised)
{
    m_FrameTime = 1.0f / 24;
    BootInto("DunesRoll");
    RunSeconds(3); // The opening words.
    const Transform& boy = The<DunesCorvel>().GetTransform();
    UsesPointer() ? Point({0.5f, 0.2f}, true) : Steer({0, -1});
    float lastZ = boy.Position().z, downhill = 0, praisedAfter = -1;
    std::vector<float> downhillEachFrame;
    for (float rolled = 0; rolled < 40 && praisedAfter < 0; rolled += m_FrameTime) {
        RunFrames();
        const float z = boy.Position().z;
        downhill += std::remainder(z - std::exchange(lastZ, z), content::SLOPE_STRETCH);
        downhillEachFrame.push_back(downhill);
        if (test::IsTextShown("All that way down, rolling!"))
            praisedAfter = rolled;
    }
    Release();
    EXPECT_GE(praisedAfter, 0) << "within 40 s of rolling";
    const auto second = std::size_t(1 / m_FrameTime);
    float leastInFiveSeconds = downhill;
    for (std::size_t i = second; i + 5 * second < downhillEachFrame.size(); ++i)
        leastInFiveSeconds = std::min(leastInFiveSeconds, downhillEachFrame[i + 5 * second] - downhillEachFrame[i]);
    EXPECT_GT(leastInFiveSeconds, 8) << "he never lies still";
}

INSTANTIATE_TEST_SUITE_P(, DunesTest, test::DeviceTest::AllDevices(), testing::PrintToStringParamName());

} // namespace
