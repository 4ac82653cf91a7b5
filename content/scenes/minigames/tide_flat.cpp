/*
 * Builds a small stretch of shore around a level field, and a bird that watches from beside it.
 * AddTideFlat shapes the land with FlatLand, lowers the finished shore and then strews the tide
 * line over it. AddOnlooker needs that shore, to stand the bird on its ground, and adds a step
 * that keeps turning his look towards the watched object.
 */
#include "content/scenes/minigames/tide_flat.h"

#include "content/characters/characters.h"
#include "content/kit/late_step.h"
#include "content/kit/noise.h"
#include "content/scenery/props/stones.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/render/light.h"
#include "game/hub/environment/light_projectors.h"

using namespace engine;

namespace content {
namespace {

/// Low enough for the sand to be damp, and too high for the wash to reach.
constexpr float FIELD_HEIGHT = 0.2f;

HeightFunction FlatLand(const TideFlatDefinition& a_Definition)
{
    // A place's y is the world's z, so this is the field's seaward side.
    const float edge = a_Definition.field.Max().y;
    const Rect level = Grown(a_Definition.field, 0.2f);
    // The bumps come in over several metres: where they began at once, the flat field's edge showed as a
    // straight line, the faceted sand beside the smooth.
    const HeightFunction land = [edge, level](Vector2 a_Place) {
        // The noise bends the line where the beach starts to fall, which would otherwise run dead
        // straight.
        const float seaward = a_Place.y - edge + Noise(a_Place / 2.6f, 3) * 0.45f;
        // Both branches are 0 at the edge, so they meet without a step. Leaving the noise aside,
        // 10 inland the land has risen by 0.12 to 0.32, and 5 out to sea it has dropped by 0.6 +
        // 0.15 to -0.55.
        const float slope = seaward < 0 ? seaward * 0.012f : seaward * 0.12f + seaward * seaward * 0.006f;
        const float bumps = Noise(a_Place / 1.3f, 5) * 0.04f * SmoothStep(0, 6, DistanceOutside(level, a_Place));
        return Clamp(FIELD_HEIGHT - slope + bumps, -6, 1);
    };
    // The function outlives this call, so it holds copies of the edge and the level area.
    return Levelled(land, level, FIELD_HEIGHT, 0.9f);
}

void StrewTideLine(const Shore& a_Shore, Rect a_View)
{
    // Gives the full chance above a height and none at or below it. Pebbles and starfish may thus
    // lie a little lower than shells and wrack.
    const auto above = [](float a_Height, float a_Chance) {
        return [=](Vector3 a_Point) { return a_Point.y > a_Height ? a_Chance : 0; };
    };
    SceneryBatch batch(6);
    a_Shore.Strew(batch, {Variants(Pebbles, 5), a_View, 1.2f, above(-0.2f, 0.35f), {0.5f, 1}, Stuff::Litter, 0.3f});
    a_Shore.Strew(batch, {Variants(Shell, 3), a_View, 0.8f, above(0, 0.25f), {0.6f, 1}, Stuff::Litter, 0.1f});
    a_Shore.Strew(batch, {Variants(Wrack, 4), a_View, 1, above(0.1f, 0.2f), {0.5f, 0.9f}, Stuff::Litter, 0.4f});
    a_Shore.Strew(batch, {{Starfish().ToMesh()}, a_View, 2.2f, above(-0.3f, 0.3f), {0.8f, 1.2f}, Stuff::Litter, 0.2f});
    batch.AddTo(*a_Shore.root);
}

} // namespace

Shore AddTideFlat(SceneBuilder& a_Scene, const TideFlatDefinition& a_Definition)
{
    const Shore shore = AddShore(a_Scene, a_Definition.mood,
                                 {.area = a_Definition.view,
                                  .cellSize = 0.45f,
                                  .land = FlatLand(a_Definition),
                                  .strewn = false,
                                  .headlands = false,
                                  .clearings = {a_Definition.field}});
    // Takes off exactly the height that FlatLand gave the field, which brings the field to y = 0.
    shore.Lower(FIELD_HEIGHT);
    shore.sun->m_ShadowDistance = 12;

    // One cloud's shadow would dull the whole of so small a view.
    shore.sun->RequireComponent<Corvel::AdvancedLightCookie>().SetEnabled(false);
    StrewTideLine(shore, a_Definition.view);
    return shore;
}

void AddOnlooker(const Shore& a_Shore, Vector2 a_Place, float a_Yaw, Transform& a_Watched)
{
    SceneObject& bird =
        a_Shore.root->AddChild("Mr Ombry", a_Shore.OnGround(a_Place.x, a_Place.y), Quaternion::Euler(0, a_Yaw, 0));
    Animator& animator = *AddOmbry(bird, OmbryHubAnimator()).animator;
    bird.AddComponent<LateStep>([&animator, watched = Ref(a_Watched)] {
        const Vector3 way = animator.GetTransform().InverseTransformPoint(watched->Position());
        // Dropping the sign of z treats a place behind the bird like its mirror image in front, so
        // his head does not swing across when the target passes behind him. With x = 1 and z = 1
        // or -1 the angle is 45 degrees, and the turn 0.5.
        const float turn = std::atan2(way.x, std::abs(way.z)) * RAD_TO_DEG / 90;
        animator.SetFloat("LookLeftRight", Clamp(turn, -0.8f, 0.8f), 0.25f, Time::Delta());
        // Goes from -0.3 for something at his feet to 0 at a distance of 4; at 2 it is -0.15.
        animator.SetFloat("LookUpDown", Lerp(-0.3f, 0, way.Length() / 4), 0.25f, Time::Delta());
    });
}

} // namespace content
