/*
 * Builds the marsh's birds from lofts, tubes and flat polygons: the still ones as plain shapes,
 * the flying ones as templates with a skeleton and a looping wing beat. Both draw on one table of
 * colours, which the still birds index by seed and the flying ones walk through, making one
 * template per entry. A still bird depends on its seed alone, while a flying one takes its offset
 * and tempo from the shared random source when its template runs.
 */
#include "content/scenes/minigames/sanctuary/marsh_birds.h"

#include "content/characters/characters.h"
#include "content/kit/clips.h"
#include "content/kit/primitives.h"
#include "engine/animation/animator.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "game/minigames/sanctuary/sanctuary_birds.h"
#include "game/minigames/steering/steerable_agent.h"

using namespace engine;

namespace content {
namespace {

struct Feathers {
    Color body, tips, bill;
};

// Wader and RestingBird choose with seed % 3, so that 3 has to follow the length of this table.
constexpr Feathers KINDS[] = {{Color::Hex(0xFBF8F0), Color::Hex(0x4A525E), Color::Hex(0xF0B23E)},
                              {Color::Hex(0xF4A9A0), Color::Hex(0xDE6A63), Color::Hex(0x3A3F49)},
                              {Color::Hex(0xA9B4C0), Color::Hex(0x3F4854), Color::Hex(0xE9A066)}};

// The values serve as parent indices and skin bones, so they must keep the order of the skeleton's
// list below.
enum FlierBone { BODY, LEFT_WING, LEFT_TIP, RIGHT_WING, RIGHT_TIP };

struct FlierBones {
    Skeleton skeleton{{"Body", Skeleton::NO_PARENT, {}},
                      {"LeftWing", BODY, {-0.05f, 0.03f, 0}},
                      {"LeftTip", LEFT_WING, {-0.36f, 0.03f, 0}},
                      {"RightWing", BODY, {0.05f, 0.03f, 0}},
                      {"RightTip", RIGHT_WING, {0.36f, 0.03f, 0}}};
};

Shape Flier(const Skeleton& a_Skeleton, const Feathers& a_Feathers)
{
    Shape bird = Loft({{{0, 0, -0.42f}, {0.06f, 0.008f}, {}, a_Feathers.body},
                       {{0, 0, -0.22f}, {0.05f, 0.04f}},
                       {{0, -0.01f, 0}, {0.09f, 0.09f}},
                       {{0, 0.01f, 0.19f}, {0.045f, 0.045f}},
                       {{0, 0.035f, 0.3f}, {0.05f, 0.05f}},
                       {{0, 0.03f, 0.37f}, {0.018f, 0.018f}, {}, a_Feathers.bill},
                       {{0, 0.015f, 0.52f}, {}}},
                      5);
    Shape wing = Polygon({{0.04f, 0.03f, 0.12f}, {0.36f, 0.03f, 0.15f}, {0.36f, 0.03f, -0.1f}, {0.04f, 0.03f, -0.15f}})
                     .Paint(a_Feathers.body);
    wing.Add(Polygon({{0.36f, 0.03f, 0.15f}, {0.74f, 0.03f, -0.1f}, {0.36f, 0.03f, -0.1f}}).Paint(a_Feathers.tips));
    // Only the outermost corner, at x = 0.74, passes 0.4 and follows the tip bone. The corners at
    // 0.36 stay with the inner wing in both polygons, so the seam cannot open when the tip bends.
    wing.AddBackFaces().Bind([](Vector3 a_Point, Skin) { return Skin{a_Point.x > 0.4f ? RIGHT_TIP : RIGHT_WING}; });
    return bird.Add(a_Skeleton.BothSides(wing));
}

} // namespace

Shape Wader(int a_Seed)
{
    const Feathers& feathers = KINDS[a_Seed % 3];
    // Colour goes by 3 and posture by 2, so seeds 0 to 5 cover all six pairings: 4 gives the
    // second colours, upright. A seed must not be negative, as % would keep its sign and index
    // before the table.
    const bool feeding = a_Seed % 2 == 1;
    const Vector3 head = feeding ? Vector3{0, 0.36f, 0.46f} : Vector3{0, 1.08f, 0.2f};
    const Vector3 bill = feeding ? Vector3{0, -0.24f, 0.08f} : Vector3{0, -0.04f, 0.24f};
    Shape bird = Loft({{{0, 0.5f, -0.36f}, {}, {}, feathers.tips},
                       {{0, 0.57f, -0.17f}, {0.09f, 0.09f}, {}, feathers.body},
                       {{0, 0.63f, 0.03f}, {0.12f, 0.13f}},
                       {{0, 0.68f, 0.19f}, {0.04f, 0.04f}},
                       {feeding ? Vector3{0, 0.66f, 0.37f} : Vector3{0, 0.88f, 0.13f}, {0.026f, 0.026f}},
                       {head, {0.042f, 0.042f}}},
                      5);
    bird.Add(Tube({head, head + bill}, 0.028f, 0, 3).Paint(feathers.bill));
    // The legs run on to y = -0.1, below the standing level, so that they still reach into ground
    // or water that lies a little lower.
    return bird.Add(
        Tube({{0.04f, 0.55f, 0}, {0.04f, -0.1f, -0.02f}}, 0.012f, 0.01f, 3).Paint(feathers.bill).AddMirrorImage());
}

Shape RestingBird(int a_Seed)
{
    const Feathers& feathers = KINDS[a_Seed % 3];
    // Even seeds stretch the neck. The neck, head and bill must all take the same lift, or the
    // bill would part from the head.
    const float lift = a_Seed % 2 == 0 ? 0.05f : 0;
    Shape bird = Loft({{{0, 0.1f, -0.2f}, {}, {}, feathers.tips},
                       {{0, 0.09f, -0.12f}, {0.05f, 0.03f}},
                       {{0, 0.08f, -0.02f}, {0.08f, 0.075f}, {}, feathers.body},
                       {{0, 0.09f, 0.08f}, {0.06f, 0.065f}},
                       {{0, 0.15f + lift, 0.11f}, {0.035f, 0.035f}},
                       {{0, 0.19f + lift, 0.13f}, {0.04f, 0.04f}},
                       {{0, 0.2f + lift, 0.17f}, {}}},
                      5);
    return bird.Add(Tube({{0, 0.195f + lift, 0.16f}, {0, 0.18f + lift, 0.25f}}, 0.014f, 0, 3).Paint(feathers.bill));
}

std::vector<Template> CrossingBirds()
{
    // The templates keep a reference to this skeleton after the function returns, so it cannot be
    // a local object.
    const Skeleton& skeleton = PerRun<FlierBones>().skeleton;
    const ControllerPtr flapping = ControllerOf(SampledClip("Flap", 0.55f, Playback::Loop, [&](float a_Phase) {
        Pose pose(skeleton);
        pose.Shift(BODY, {0, -0.025f * Wave(a_Phase), 0}).Turn(BODY, 0, 0, 12);
        // The wing swings unevenly about level, from 52 degrees where Wave is 1 to -32 where it is
        // -1. The tip trails by 0.15 of a beat, about 0.08 s at normal speed, which makes the wing
        // flex.
        return pose.TurnBoth(RIGHT_WING, 0, 0, 10 + 42 * Wave(a_Phase))
            .TurnBoth(RIGHT_TIP, 0, 0, 28 * Wave(a_Phase - 0.15f));
    }));

    std::vector<Template> birds;
    for (const Feathers& feathers : KINDS) {
        birds.emplace_back(
            "Bird", [&skeleton, flapping, mesh = skeleton.Dress(Flier(skeleton, feathers))](SceneObject& a_Root) {
                SceneObject& model = a_Root.AddChild("Model", {Random::Shared().Range(-2.5f, 2.5f), 0, 0});
                skeleton.AddTo(model, mesh);
                auto& animator = model.AddComponent<Animator>();
                animator.SetController(flapping);
                // At these speeds a beat lasts from about 0.46 to 0.69 s, so birds sharing the one
                // clip drift out of step.
                animator.SetSpeed(Random::Shared().Range(0.8f, 1.2f));

                // The bird applies the agent's velocity itself.
                a_Root.AddComponent<Corvel::SteerableAgent>().SetEnabled(false);
                a_Root.AddComponent<Corvel::SanctuaryBird>();
            });
    }
    return birds;
}

} // namespace content
