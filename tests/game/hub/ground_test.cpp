/*
 * Checks footsteps, which leave prints, sounds and puffs, and a patch of sand that can be dented
 * and slowly fills again. Both fixtures set up their components inside the Start callback, so the
 * fields are filled before the scene runs. Steps are caused by moving animator parameters or by a
 * direct call; dents by a direct call or the mouse. The results are read from the scene, from the
 * names of the clips heard, and from vertices or rays.
 */
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/hub/ground/deformable_mesh.h"
#include "game/hub/ground/footstep_manager.h"
#include "tests/support/engine_test.h"

using namespace engine;
using namespace Corvel;
using namespace test;
using testing::ElementsAre;

namespace {

struct FootstepTest : EngineTest {
    /// Each letter is a clip of that foot.
    void StartWithClips(std::string a_Left, std::string a_Right)
    {
        Start([&](SceneBuilder& a_Scene) {
            // The box is one unit high and centred at -0.5, so its top lies at y = 0.
            m_Ground = a_Scene.Add("Ground", {0, -0.5f, 0});
            m_Ground->SetLayer(TERRAIN_NO_COLLISION_LAYER);
            m_Ground->AddComponent<BoxCollider>().m_Size = {9, 1, 9};

            // The quarter turn makes the walker face along x and puts the left foot, at x = -0.2
            // in its own space, at z = 0.2 in the world. A mix-up of the two spaces would show.
            SceneObject& walker = a_Scene.Add("Walker", {}, Quaternion::Euler(0, 90, 0));
            auto controller = std::make_shared<AnimatorController>();
            controller->AddFloat("Footsteps");
            controller->AddFloat("FootLift");
            controller->BaseLayer().AddState("Stand", AnimationClip{});
            walker.AddComponent<Animator>().SetController(controller);
            walker.AddComponent<AudioSource>();

            m_Steps = walker.AddComponent<FootstepManager>();
            for (const char name : a_Left)
                m_Steps->m_LeftFootstepSFXClips.push_back(AudioClip::FromSamples({name}, {}, {0}));
            for (const char name : a_Right)
                m_Steps->m_RightFootstepSFXClips.push_back(AudioClip::FromSamples({name}, {}, {0}));
            // The component marks each print, so that Prints can find and count them.
            const auto print = [](SceneObject& a_Root) { a_Root.AddComponent<Footstep>(); };
            m_Steps->m_LeftFootstepTemplate = {"Left", print};
            m_Steps->m_RightFootstepTemplate = {"Right", print};
            m_Steps->m_LeftFootLiftParticles = {"Puff", [](SceneObject&) {}};
            m_Steps->m_LeftFoot = walker.AddChild("Left foot", {-0.2f, 0.1f, 0}).GetTransform();
            m_Steps->m_RightFoot = walker.AddChild("Right foot", {0.2f, 0.1f, 0}).GetTransform();
            m_Steps->m_MaxLiveFootsteps = 3;
            m_Steps->m_FootstepThreshold = m_Steps->m_FootLiftThreshold = 0.4f;
        });
        // Each clip is named by one letter, so m_Heard spells out the order of play.
        Audio::OnClipPlayed().Subscribe(
            [this](const AudioSource&, const AudioClip& a_Clip) { m_Heard += a_Clip.Name(); });
    }

    // Every value gets frames of its own, as the manager compares a value with the one before it.
    void Drive(const char* a_Curve, std::initializer_list<float> a_Values)
    {
        for (const float value : a_Values) {
            m_Steps->RequireComponent<Animator>().SetFloat(a_Curve, value);
            RunFrames();
        }
    }

    static std::vector<std::string> Prints()
    {
        std::vector<std::string> names;
        for (const Footstep* print : SceneManager::FindComponents<Footstep>())
            names.push_back(print->GetObject().GetTemplate().Name());
        return names;
    }

    Ref<SceneObject> m_Ground;
    Ref<FootstepManager> m_Steps;
    std::string m_Heard;
};

TEST_F(FootstepTest, OnlyAWideEnoughFlipIsAStepAndOnlyTheNewestPrintsStay)
{
    StartWithClips("L", "");
    // No change here is a step: -0.1 to 0.1 and 0.1 to -0.2 change sign but span only 0.2 and 0.3,
    // below the threshold of 0.4, and the larger changes keep their sign.
    Drive("Footsteps", {-0.1f, 0.1f, 1, 0.1f, -0.2f, -0.5f});
    EXPECT_THAT(Prints(), ElementsAre());

    // From -0.5 to 0 is a step, since 0 counts as positive and the span is 0.5. A rise is the left
    // foot, a fall the right.
    Drive("Footsteps", {0});
    ASSERT_THAT(Prints(), ElementsAre("Left"));
    const Transform& print = SceneManager::FindComponent<Footstep>()->GetTransform();
    // The print lies on the ground below the foot, not at the foot's height of 0.1.
    EXPECT_TRUE(IsNear(print.Position(), {0, 0, 0.2f}, 0.01f));
    EXPECT_TRUE(IsNear(print.Forward(), Vector3::RIGHT));

    // Three more steps make four, and the limit of three removes the first "Left". The right foot
    // has no clips, so only the two left steps are heard.
    Drive("Footsteps", {-1, 1, -1});
    EXPECT_THAT(Prints(), ElementsAre("Right", "Left", "Right"));
    EXPECT_EQ(m_Heard, "LL");

    Drive("FootLift", {-1});
    EXPECT_FALSE(SceneManager::FindObject("Puff(Clone)"));
    Drive("FootLift", {1});
    // The puff appears at the foot itself, 0.1 above the ground, unlike a print.
    EXPECT_TRUE(IsNear(Ref(SceneManager::FindObject("Puff(Clone)"))->GetTransform().Position(), {0, 0.1f, 0.2f}));
}

TEST_F(FootstepTest, WaterAndOtherGroundTakeNoStep)
{
    StartWithClips("L", "R");
    // Foot 0 is left and 1 is right; any other number must do nothing.
    m_Steps->DoManualFootstep(2);
    m_Steps->m_TestSurfaceHeight = true;
    // The ground at 0 lies below this height and so counts as under water.
    m_Steps->m_MinSurfaceHeight = 0.05f;
    m_Steps->DoManualFootstep(0);
    m_Steps->m_TestSurfaceHeight = false;
    m_Steps->DoManualFootstep(1);
    // The ground is still there but on another layer, so the step finds nothing to land on.
    m_Ground->SetLayer(DEFAULT_LAYER);
    m_Steps->DoManualFootstep(0);
    EXPECT_THAT(Prints(), ElementsAre("Right"));
    EXPECT_EQ(m_Heard, "R");
}

TEST_F(FootstepTest, EveryCyclePlaysEveryClipAndNoneIsHeardTwiceRunning)
{
    StartWithClips("ABC", "");
    for (int step = 0; step < 90; ++step)
        m_Steps->DoManualFootstep(0);
    // The search runs over the whole string, so it also covers the border between two cycles,
    // where the last clip of one could open the next.
    EXPECT_EQ(std::ranges::adjacent_find(m_Heard), m_Heard.end()) << m_Heard;
    std::set<std::string> orders;
    for (std::size_t cycle = 0; cycle < 30; ++cycle) {
        orders.insert(m_Heard.substr(cycle * 3, 3));
        EXPECT_TRUE(std::ranges::is_permutation(m_Heard.substr(cycle * 3, 3), std::string("ABC"))) << m_Heard;
    }
    // Three clips have six orders. More than three different ones show that each cycle is shuffled
    // anew.
    EXPECT_GT(orders.size(), 3u);
}

struct SandTest : EngineTest {
    void StartWithGrid(int a_Columns, int a_Rows)
    {
        Start([=, this](SceneBuilder& a_Scene) {
            // The patch stands away from the origin so that world and local positions differ.
            SceneObject& patch = a_Scene.Add("Sand", {10, 0, 0});
            patch.AddComponent<MeshRenderer>();
            patch.AddComponent<MeshCollider>();
            m_Sand = patch.AddComponent<DeformableMesh>();
            m_Sand->m_XSize = a_Columns;
            m_Sand->m_ZSize = a_Rows;
            m_Sand->m_RisingSpeed = 1;
            a_Scene.Add<DeformableMeshInput>("Input").m_DeformDepth = 2;
            // The camera looks straight down from slightly beside the middle, so that the
            // pointer's ray does not run exactly through a vertex.
            a_Scene.Add("Camera", {10.02f, 9, 0.01f}, Quaternion::Euler(90, 0, 0))
                .AddComponent<Camera>()
                .GetObject()
                .SetTag(MAIN_CAMERA_TAG);
        });
    }

    Ref<DeformableMesh> m_Sand;
};

TEST_F(SandTest, ADentFlattensWithDistanceAndAShallowerPressLeavesIt)
{
    StartWithGrid(2, 1);
    const Mesh& mesh = *m_Sand->RequireComponent<MeshRenderer>().GetMesh();
    // Two cells by one make six vertices, 0 to 2 in the near row and 3 to 5 in the far one, with
    // two triangles to a cell.
    EXPECT_THAT(mesh.indices, ElementsAre(0, 3, 1, 1, 3, 4, 1, 4, 2, 2, 4, 5));
    const std::vector<Vertex*> grid = m_Sand->GetVertices();
    EXPECT_THAT(grid[1]->GetNeighbours(), ElementsAre(grid[0], grid[4], grid[2]));

    m_Sand->AddDeformation({10, 0, -0.5f}, 1, 1);
    // The second press is half as deep and must change nothing. If presses were added up, the
    // vertex below would be at -1.5.
    m_Sand->AddDeformation({10, 0, -0.5f}, 1, 0.5f);
    EXPECT_TRUE(IsNear(grid[1]->CurrentPosition, {0, -1, -0.5f}));
    // One unit from the pressed point, the dent is half as deep.
    EXPECT_TRUE(IsNear(grid[2]->CurrentPosition, {1, -0.5f, -0.5f}));
}

TEST_F(SandTest, ThePointerDentsWhatRaysMeetAndTheDentFillsEverMoreSlowly)
{
    StartWithGrid(4, 4);
    // Measures the dent with a ray from above, so the collider has to follow the mesh. A ray that
    // misses throws here.
    const auto depth = [] { return -Physics::Raycast({{10.01f, 5, 0.01f}, Vector3::DOWN}).value().point.y; };
    const Vector2 middle = Camera::Main()->WorldToScreenPoint({10.02f, 0, 0.01f}).XY();
    MoveMouse(middle);
    // Pointing without a click must leave the sand flat.
    RunFrames(2);
    EXPECT_NEAR(depth(), 0, 0.001f);

    Click(middle);
    EXPECT_NEAR(depth(), 1, 0.05f);
    RunSeconds(1);
    EXPECT_NEAR(depth(), 0.5f, 0.02f);
    RunSeconds(2);
    // The first half fills in one second, and half of the rest takes two. That fits a depth of 1 /
    // (1 + t): 0.5 after one second and 0.25 after three, where a steady halving would give 0.125.
    EXPECT_NEAR(depth(), 0.25f, 0.02f);
}

} // namespace
