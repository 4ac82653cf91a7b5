/*
 * Draws copies of one template card and reads colours back from the rendered stage, so a wrong
 * pose, a lost copy or an extra draw call shows as a failed check. The fixture owns the template;
 * AddCopy goes through the manager, whose state is shared by the copies, and hands back the
 * component that plays clips. The same card carries a counter that records the messages its clips
 * send.
 */
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/instancing/animation_instancing.h"
#include "tests/support/stage.h"

using namespace engine;
using Manager = AnimationInstancingManager;

namespace test {
namespace {

struct EventCounter : Component {
    // The incremented count converts to true, so the message is reported as handled.
    bool OnMessage(const Message&) override { return ++count; }
    int count = 0;
};

/// A red card on one bone. Its first clip holds it still for longer than 256 frames; the second lifts it by 4.
void BuildCard(SceneObject& a_Root)
{
    const auto mesh = MakeQuadMesh();
    mesh->boneWeights.resize(mesh->VertexCount());
    mesh->bindPoses = {Matrix4{}};
    auto& skin = a_Root.AddComponent<SkinnedMeshRenderer>(mesh, Material::Create("unlit"));
    skin.SharedMaterial()->SetMainColor(RED);
    skin.SetBones({a_Root.AddChild("Bone").GetTransform()});
    a_Root.AddComponent<Animator>();
    a_Root.AddComponent<EventCounter>();

    AnimationClip rise{.tracks = {{.bone = "Bone", .position = {{0, Vector3::ZERO}, {1, Vector3::UP * 4}}}},
                       .events = {{0, "Start"}, {0.7f, "Late"}}};
    // Tests pick clips by index: 1 is the rise, 0 the still one.
    a_Root.AddComponent<AnimationInstancing>().m_Clips = {std::make_shared<AnimationClip>(AnimationClip{.length = 9}),
                                                          std::make_shared<AnimationClip>(rise)};
}

class InstancingTest : public Stage {
public:
    AnimationInstancing& AddCopy(Vector3 a_Position, float a_Roll = 0)
    {
        SceneObject& copy = Manager::CreateInstance(m_Card);
        copy.GetTransform().SetPositionAndRotation(a_Position, Quaternion::Euler(0, 0, a_Roll));
        return copy.RequireComponent<AnimationInstancing>();
    }

    Template m_Card{"Card", BuildCard};
};

TEST_F(InstancingTest, OneDrawShowsEachCopyInItsOwnPoseAndFrame)
{
    AddCopy({-6, 0, 5});
    Draw();
    const int drawsForOne = Rendering::LastFrameStats().drawCalls;
    for (int crowd = 0; crowd < 300; ++crowd)
        AddCopy({-6, 0, 5});
    // Half way up a rise of 4 puts this card at height 2. The next is rolled by 180 degrees, so
    // its 0.75 * 4 = 3 points down, to -3.
    AddCopy({0, 0, 5}).Play(1, 0.5f);
    AddCopy({4, 0, 5}, 180).Play(1, 0.75f);
    Draw();
    // 303 copies in three different poses must cost no more draw calls than one did.
    EXPECT_EQ(Rendering::LastFrameStats().drawCalls, drawsForOne);
    for (const Vector3 place : {Vector3{-6, 0, 5}, {0, 2, 5}, {4, -3, 5}})
        EXPECT_TRUE(IsNear(Seen(place), RED));
    EXPECT_TRUE(IsNear(Seen({0, 0, 5}), Color::BLACK));

    // Back on their own animators, which have nothing to play.
    Manager::SetUseInstancing(false);
    Draw();
    EXPECT_TRUE(IsNear(Seen({0, 0, 5}), RED));
    EXPECT_TRUE(IsNear(Seen({0, 2, 5}), Color::BLACK));

    Manager::Clear();
    RunFrames();
    Draw();
    EXPECT_TRUE(IsNear(Seen({-6, 0, 5}), Color::BLACK));
}

TEST_F(InstancingTest, EachEventIsSentOnceALoop)
{
    AnimationInstancing& copy = AddCopy({});
    copy.Play(1);
    RunSeconds(2.5f);
    // Start falls at 0, 1 and 2 seconds and Late at 0.7 and 1.7, which makes five within 2.5
    // seconds.
    EXPECT_EQ(copy.RequireComponent<EventCounter>().count, 5);
}

TEST_F(InstancingTest, AMissingBundleIsAnError)
{
    m_Camera->StartRoutine(Manager::LoadAnimationBundle("nowhere"));
    // No frame is run in between, so the error must be reported by the time StartRoutine returns.
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("nowhere")));
}

} // namespace
} // namespace test
