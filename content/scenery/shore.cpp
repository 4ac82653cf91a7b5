/*
 * Puts a whole beach together and offers the means to furnish it. AddShore builds terrain, sky,
 * post effects and grass bending into a Shore, then adds the ground and sea, and hands the
 * finished Shore to Dress. The Shore points to objects in the scene, so its methods are const and
 * yet change what stands there. Strew fills a batch, while Place, AddFloat and AddHut make objects
 * of their own.
 */
#include "content/scenery/shore.h"

#include "content/scenery/props/buildings.h"
#include "content/scenery/shore/dressing.h"
#include "content/scenery/shore/sky.h"
#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/post_process.h"
#include "engine/render/primitives.h"
#include "framework/quality/post_quality_setting.h"
#include "game/hub/environment/ocean_buoyancy_controller.h"
#include "game/hub/environment/vegetation.h"

using namespace engine;

namespace content {
namespace {

/// The buoyancy camera sees only this layer. It works far below the world, where no other camera looks.
constexpr int SWELL_LAYER = 31;
constexpr Vector3 SWELL_CAMERA_POSITION{0, -20000, 0};

constexpr int MOST_GRASS_BENDERS = 4;

// Night lets dimmer things bloom, from 0.68 instead of 0.88, and more than doubles the glow, which
// suits lit windows and lanterns. It also darkens the corners; the other effects are the same at
// all hours.
PostProcessProfile MakePostEffects(const Mood& a_Mood)
{
    return {.bloom = Bloom{.threshold = a_Mood.night ? 0.68f : 0.88f, .intensity = a_Mood.night ? 0.5f : 0.22f},
            .ambientOcclusion = AmbientOcclusion{.radius = 0.17f, .intensity = 0.22f},
            .lensDistortion = LensDistortion{.intensity = 0.002f},
            .vignette = Vignette{.intensity = a_Mood.night ? 0.28f : 0.09f},
            .chromaticAberration = ChromaticAberration{.intensity = 0.3f},
            .colorGrading = ColorGrading{.lift = {0.01f, 0.01f, 0.025f}, .contrast = 1.03f, .saturation = 1.05f}};
}

// Called by AddFloat for the first thing afloat, so a shore without floats has no such camera. The
// camera draws a single quad that hangs one unit in front of it.
Corvel::OceanBuoyancyController& AddBuoyancy(SceneObject& a_Root)
{
    SceneObject& object = a_Root.AddChild("Buoyancy", SWELL_CAMERA_POSITION);
    object.SetLayer(SWELL_LAYER);
    auto& camera = object.AddComponent<Camera>();
    camera.m_Depth = -100;
    camera.m_CullingMask = MaskOf(SWELL_LAYER);
    camera.m_Clear = CameraClear::Nothing;

    auto& swell =
        object.AddChild("Swell", Vector3::FORWARD)
            .AddComponent<MeshRenderer>(MakeQuadMesh(), Material::Create("ocean_height", {.depthTest = false}));
    swell.m_CastsShadows = swell.m_ReceivesShadows = false;

    auto& buoyancy = object.AddComponent<Corvel::OceanBuoyancyController>();
    buoyancy.UseBuoyance = true;
    buoyancy.buoyanceAngleStrength = RAD_TO_DEG * 0.8f;

    // A new target every frame, and room to reach it: a boat that lagged would be swamped.
    buoyancy.updateInterval = 1.0f / 240;
    // At 60 frames a second this allows about 3 cm of rise or fall a frame, and the next line half
    // a degree of tilt.
    buoyancy.maxYMovementPerSecond = 2;
    buoyancy.maxRotationChangePerSecond = 30;
    return buoyancy;
}

} // namespace

void Shore::BendGrassAround(Transform& a_Character) const { grassBending->characterTransforms.push_back(a_Character); }

// The depth is counted from the starting level and not from the last call: Lower(2) and then
// Lower(3) leaves the shore 3 down, and Lower(0) brings it back. The sand's material is told the
// new sea level, as it would otherwise keep the old one. Needs a child named "Sand" with a
// MeshRenderer.
void Shore::Lower(float a_Depth) const
{
    root->GetTransform().SetPosition({0, -a_Depth, 0});
    root->GetTransform().Find("Sand")->GetObject().RequireComponent<MeshRenderer>().SharedMaterial()->SetFloat(
        "_SeaLevel", -a_Depth);
}

// Tries one spot in each cell of a grid, shifted at random within the cell, which looks natural
// without leaving large holes. The spacing must be above 0, or the loops would not end, and there
// must be at least one variant.
void Shore::Strew(SceneryBatch& a_Batch, const Strewing& a_Strewing) const
{
    const Rect area = a_Strewing.area;
    // The same strewing comes out the same each time. A spacing of 0.5 with a first variant of 40
    // vertices gives the seed 540.
    Random random(std::uint64_t(a_Strewing.spacing * 1000) + a_Strewing.variants.at(0)->VertexCount());
    for (float z = area.y; z < area.Max().y; z += a_Strewing.spacing) {
        for (float x = area.x; x < area.Max().x; x += a_Strewing.spacing) {
            const Vector2 place = Vector2{x, z} + Vector2{random.Value(), random.Value()} * a_Strewing.spacing;
            // Place, turn, scale and variant are drawn even for a spot that stays empty. A new
            // clearing therefore removes what stood in it and leaves the rest of the beach as it
            // was.
            const Placing placing{OnGround(place.x, place.y), random.Range(0, 360),
                                  random.Range(a_Strewing.scales.x, a_Strewing.scales.y)};
            const Mesh& mesh = *a_Strewing.variants[random.Index(a_Strewing.variants.size())];
            if (random.Value() < a_Strewing.chance(placing.position) && !isKeptClear(place, a_Strewing.room))
                a_Batch.Add(mesh, placing, a_Strewing.stuff);
        }
    }
}

// For things that need an object of their own. The placing is relative to the root, so they sink
// with the shore in Lower.
SceneObject& Shore::Place(std::string a_Name, std::shared_ptr<Mesh> a_Mesh, Placing a_Placing) const
{
    SceneObject& object = root->AddChild(std::move(a_Name), a_Placing.position, Quaternion::Euler(0, a_Placing.yaw, 0));
    object.GetTransform().SetLocalScale(Vector3::ONE * a_Placing.scale);
    object.AddComponent<MeshRenderer>(std::move(a_Mesh));
    return object;
}

// The place is in the carrier's space if there is one, otherwise in the shore's. A carrier changes
// only the parent: the root's one buoyancy controller is found or made, and moves all floats.
SceneObject& Shore::AddFloat(Vector2 a_Place, SceneObject* a_Carrier) const
{
    auto* buoyancy = root->GetComponentInChildren<Corvel::OceanBuoyancyController>();
    SceneObject& floating = (a_Carrier ? a_Carrier : root)->AddChild("Float", {a_Place.x, 0, a_Place.y});
    (buoyancy ? *buoyancy : AddBuoyancy(*root)).buoyantObjects.push_back(floating.GetTransform());
    return floating;
}

PostProcessVolume& AddPostEffects(SceneObject& a_Parent, const Mood& a_Mood)
{
    auto& volume = a_Parent.AddChild("Post Effects").AddComponent<PostProcessVolume>();
    volume.m_Profile = MakePostEffects(a_Mood);
    volume.GetObject().AddComponent<QNT::PostQualitySetting>();
    return volume;
}

Shore AddShore(SceneBuilder& a_Scene, const Mood& a_Mood, const ShoreDefinition& a_Definition)
{
    // Coarse terrain is meant to be seen from afar, which the usual haze would not allow.
    Mood mood = a_Mood;
    // Cells of 2.2 or less keep the haze as it is, 4.4 doubles its distance, and from 6.6 it stays
    // at three times. Only the sky is given this copy of the mood.
    mood.hazeDistance *= Clamp(a_Definition.cellSize / 2.2f, 1, 3);

    SceneObject& root = a_Scene.Add("Shore");
    Shore shore{.terrain = std::make_shared<Terrain>(a_Definition.land, a_Definition.area, a_Definition.cellSize),
                .root = &root,
                .sun = &AddSky(root, mood, a_Definition.seed),
                .postEffects = &AddPostEffects(root, a_Mood),
                .grassBending = &root.AddComponent<Corvel::CharacterVertexOffset>(),
                .overgrowth = a_Definition.overgrowth,
                .isKeptClear = [clearings = a_Definition.clearings, also = a_Definition.isKeptClear](Vector2 a_Place,
                                                                                                     float a_Room) {
                    // `a_Room` widens the clearing: with a room of 0.5, a spot 0.5 outside its
                    // edge still counts as clear ground.
                    const auto covers = [&](Rect a_Clearing) { return DistanceOutside(a_Clearing, a_Place) <= a_Room; };
                    return std::ranges::any_of(clearings, covers) || (also && also(a_Place, a_Room));
                }};
    shore.grassBending->maxCharacters = MOST_GRASS_BENDERS;
    shore.grassBending->Radius = 0.9f;

    AddGroundAndSea(root, *shore.terrain, a_Mood, shore.overgrowth);
    // Comes last, since it works with the finished Shore.
    Dress(shore, a_Definition, a_Mood);
    return shore;
}

SceneObject& AddHut(const Shore& a_Shore, Placing a_Placing, bool a_Lit)
{
    // Where the foot of the steps lands once the hut is turned and scaled.
    const Vector3 steps =
        a_Placing.position + Quaternion::Euler(0, a_Placing.yaw, 0) * HUT_STEPS_FOOT * a_Placing.scale;
    // Lifts the hut if the sand at its steps is higher, and never lowers it. At y = 0.2 with sand
    // at 0.5 by the steps, it goes up to 0.55, so the steps are not buried.
    a_Placing.position.y = std::max(a_Placing.position.y, a_Shore.HeightAt(steps.x, steps.z) + 0.05f);
    SceneObject& hut = a_Shore.Place("Hut", Hut().ToMesh(), a_Placing);
    auto& windows = hut.AddComponent<MeshRenderer>(HutWindows().ToMesh());
    if (a_Lit) {
        // An instance of the material, so that the glow does not spread to other things that share
        // it.
        windows.MaterialInstance().SetColor("_Emission", Color::Hex(0xB8701C));
        AddLantern(hut, {0.05f, 2.2f, -1.95f});
    }
    return hut;
}

} // namespace content
