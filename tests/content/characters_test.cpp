#include "content/characters/characters.h"
#include "content/characters/corvel_model.h"
#include "engine/animation/animator.h"
#include "tests/support/engine_test.h"

using namespace engine;
using namespace content;

namespace {

struct Characters : test::EngineTest {
    Characters() { Start(); }

    /// Walks for three seconds, and answers the median speed over the ground of a foot while it is at its lowest.
    float Slide(
        const Transform& a_Foot, const std::function<void()>& a_EachFrame = [] {})
    {
        std::vector<Vector3> track;
        for (int frame = 0; frame < 240; ++frame) {
            a_EachFrame();
            RunFrames();
            if (frame >= 60)
                track.push_back(a_Foot.Position());
        }
        const float lowest = std::ranges::min(track, {}, &Vector3::y).y;
        std::vector<float> speeds;
        for (std::size_t frame = 1; frame < track.size(); ++frame) {
            if (std::max(track[frame - 1].y, track[frame].y) < lowest + 0.006f)
                speeds.push_back(Distance(track[frame - 1].XZ(), track[frame].XZ()) / m_FrameTime);
        }
        std::ranges::sort(speeds);
        return speeds.at(speeds.size() / 2);
    }
};

TEST_F(Characters, CorvelsFeetStayPutAtEveryPace)
{
    for (const float pace : {0.2f, 0.43f, 0.6f, 0.85f, 1.0f}) {
        SceneObject& object = SceneObject::Create();
        const Character boy = AddCorvel(object, CorvelHubAnimator());
        boy.animator->SetApplyRootMotion(true);
        boy.animator->SetFloat("Speed", pace);
        const float slide = Slide(boy.rig.Bone(CorvelBone::LeftToes));
        const float speed = object.GetTransform().Position().z / 4;
        EXPECT_NEAR(speed, 2.3f * pace, 0.15f);
        EXPECT_LT(slide, 0.1f * speed) << pace;
    }
}

TEST_F(Characters, MrOmbrysFeetKeepPaceWithTheGround)
{
    for (const float speed : {0.4f, 1.0f, 1.8f}) {
        SceneObject& object = SceneObject::Create();
        const Character pelican = AddOmbry(object, OmbryHubAnimator());
        pelican.animator->SetFloat("Speed", speed);
        const auto carry = [&] { object.GetTransform().Translate(Vector3::FORWARD * (speed * m_FrameTime)); };
        EXPECT_LT(Slide(pelican.rig.Bone(OmbryBone::LeftFoot), carry), 0.15f * speed) << speed;
    }
}

// Seen from behind against the sea, a hand that sinks to his shoulder or comes down on his head reads as a boy
// scratching his head, not as one waving at a flock; at every moment of the wave both hands must be high and clear.
TEST_F(Characters, CorvelWavesWithBothHandsHighAndClearOfHisHead)
{
    SceneObject& object = SceneObject::Create();
    const Character boy = AddCorvel(object, CorvelHubAnimator());
    boy.animator->SetBool("Waving", true);
    RunFrames(60);
    float lowest = INFINITY, nearest = INFINITY;
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames();
        const Vector3 head = boy.rig.Bone(CorvelBone::Head).TransformPoint({0, 0.115f, 0});
        const float shoulders = boy.rig.Bone(CorvelBone::LeftArm).Position().y;
        for (const int hand : {CorvelBone::LeftHand, CorvelBone::RightHand}) {
            const Vector3 wrist = boy.rig.Bone(hand).Position();
            lowest = std::min(lowest, wrist.y - shoulders);
            nearest = std::min(nearest, Distance(wrist, head));
        }
    }
    EXPECT_GT(lowest, 0.15f) << "a wrist's least height over his shoulders";
    EXPECT_GT(nearest, 0.18f) << "a wrist's least distance from the middle of his head";
}

} // namespace
