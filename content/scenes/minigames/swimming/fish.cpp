/*
 * Makes one template per row of a species table; running a template turns an object into a
 * swimming, steering fish. The skeleton and the animator controller are made once and shared by
 * all species, while each species gets its own mesh, modelled one unit long and brought to size by
 * the root's scale. A row's place in the table also sets its flock number, so the table's order
 * carries through to the returned list and to the steering.
 */
#include "content/scenes/minigames/swimming/fish.h"

#include "content/kit/clips.h"
#include "content/kit/primitives.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/render/mesh_renderer.h"
#include "game/minigames/steering/flocking_behaviour.h"
#include "game/minigames/steering/steerable_agent.h"
#include "game/minigames/swimming/swimming_fish.h"

using namespace engine;
using namespace Corvel;

namespace content {
namespace {

// The values double as indices into the skeleton that SchoolingFish lists, so both must keep the
// same order.
enum FishBone { BODY, TAIL };

/// Clear of the flocks of other scenes.
constexpr int FIRST_FLOCK = 100;

struct Species {
    const char* name;
    float length;
    float depth; ///< From back to belly, as a share of the length.
    // The band colours the section at z = 0.12, with flank set on sections before and behind it.
    Color flank, band, fins;
    float speed;
};

constexpr Species SPECIES[] = {
    {"Sprat", 0.36f, 0.22f, Color::Hex(0xE8F4F6), Color::Hex(0xC4DEEA), Color::Hex(0x8FB4CC), 2.2f},
    {"Goldling", 0.36f, 0.5f, Color::Hex(0xFFD34E), Color::Hex(0x4A4A58), Color::Hex(0xFFB030), 1.6f},
    {"Wrasse", 0.42f, 0.36f, Color::Hex(0xFF7F50), Color::Hex(0xFFF1DC), Color::Hex(0xE85A3C), 1.7f},
    {"Mackerel", 0.56f, 0.24f, Color::Hex(0xB4D8E6), Color::Hex(0x3C6E9E), Color::Hex(0x2F5580), 2.1f},
    {"Bream", 0.48f, 0.44f, Color::Hex(0xF4A6C0), Color::Hex(0xFAC8D4), Color::Hex(0xB86CB4), 1.5f},
};

/// One unit long, with its nose towards +z.
Shape FishShape(const Species& a_Species)
{
    // Depth is a share of the length and the model is one unit long, so no length enters here: a
    // Goldling gets 0.25, and measures 0.18 from back to belly once scaled by 0.36.
    const float half = a_Species.depth / 2;
    const Skin tail{TAIL};
    Shape fish = Loft({{{0, 0, 0.5f}, {}, {}, a_Species.flank},
                       {{0, 0, 0.33f}, {0.06f, half * 0.75f}},
                       {{0, 0, 0.12f}, {0.08f, half}, {}, a_Species.band},
                       {{0, 0, -0.03f}, {0.065f, half * 0.9f}, {}, a_Species.flank},
                       {{0, 0, -0.34f}, {}, tail}},
                      4);
    Shape fins =
        Polygon({{0, 0, -0.38f}, {0, 0.1f + half * 0.4f, -0.52f}, {0, 0, -0.24f}, {0, -0.1f - half * 0.4f, -0.52f}});
    // The tail fin is bound before the back fin is added, so that the back fin does not swing with
    // the tail.
    fins.Bind(TAIL).Add(Polygon({{0, half * 0.9f, 0.2f}, {0, half + 0.09f, -0.04f}, {0, half * 0.5f, -0.14f}}));
    fish.Smooth().Add(fins.Paint(a_Species.fins).AddBackFaces());
    const Shape eye = Polygon({{0.062f, 0.055f, 0.34f}, {0.052f, 0.02f, 0.385f}, {0.072f, -0.005f, 0.325f}});
    return fish.Add(Shape(eye).Paint(Color::Hex(0x22262E)).AddMirrorImage());
}

ControllerPtr FishAnimator(const Skeleton& a_Skeleton)
{
    auto controller = std::make_shared<AnimatorController>();
    controller->AddFloat("Speed");
    // The tail follows the body a quarter of a beat late, which sends a bend down the fish instead
    // of swinging it as one stiff piece.
    const auto beat = [&](float a_Phase) {
        return Pose(a_Skeleton).Turn(BODY, 0, 9 * Wave(a_Phase)).Turn(TAIL, 0, 38 * Wave(a_Phase - 0.25f));
    };
    controller->BaseLayer().AddState("Swim", SampledClip("Swim", 0.3f, Playback::Loop, beat)).speedParameter = "Speed";
    return controller;
}

void AddSteering(SceneObject& a_Fish, const Species& a_Species, int a_Flock)
{
    auto& agent = a_Fish.AddComponent<SteerableAgent>();
    agent.m_Mass = 0.12f;
    agent.m_MaxSpeed = a_Species.speed;
    agent.m_MaxTurnSpeed = 240;

    auto& flocking = a_Fish.AddComponent<FlockingBehaviour>();
    flocking.m_Weight = 1;
    flocking.m_FlockingIndex = a_Flock;
    // Grows with the fish, from 0.54 for a Sprat to 0.84 for a Mackerel, and so stays inside the
    // alignment and cohesion radii below.
    flocking.m_SeparationRadius = a_Species.length * 1.5f;
    flocking.m_SeparationStrength = 0.7f;
    flocking.m_AlignmentRadius = 1.2f;
    flocking.m_AlignmentStrength = 0.35f;
    flocking.m_CohesionRadius = 1.8f;
    flocking.m_CohesionStrength = 0.25f;

    auto& wander = a_Fish.AddComponent<WanderBehaviour>();
    wander.m_Weight = 0.25f;
    wander.m_MaxAxisAngleChange = 5;

    // The pull grows with the distance, which starts at some twenty metres.
    a_Fish.AddComponent<LingerBehaviour>().m_Weight = 0.1f;
    a_Fish.AddComponent<MaintainAltitudeBehaviour>().m_Weight = 0.6f;
    a_Fish.AddComponent<MaintainDepthBehaviour>().m_Weight = 0.25f;
}

} // namespace

std::vector<Template> SchoolingFish()
{
    const Skeleton skeleton{{"Body", Skeleton::NO_PARENT, {0, 0, 0.2f}}, {"Tail", BODY, {0, 0, -0.05f}}};
    const ControllerPtr controller = FishAnimator(skeleton);
    std::vector<Template> kinds;
    for (const Species& species : SPECIES) {
        // Read before the template is added, so the count is this row's index: 100 for Sprat, up
        // to 104 for Bream.
        const int flock = FIRST_FLOCK + int(kinds.size());
        // Captured by value, because the template runs after this function has returned. The mesh
        // is built here, once per species, and not again for each fish.
        kinds.emplace_back(species.name, [=, mesh = skeleton.Dress(FishShape(species))](SceneObject& a_Root) {
            a_Root.GetTransform().SetLocalScale(Vector3::ONE * species.length);
            Renderer& renderer = *skeleton.AddTo(a_Root, mesh).renderer;
            renderer.m_CastsShadows = renderer.m_ReceivesShadows = false;
            a_Root.AddComponent<Animator>().SetController(controller);
            a_Root.AddComponent<SwimmingFishAnimator>().m_SwimAnimationMaxSpeed = 2;
            AddSteering(a_Root, species, flock);
        });
    }
    return kinds;
}

} // namespace content
