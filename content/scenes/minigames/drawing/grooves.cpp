/*
 * Turns strokes in the sand into a texture and shows it on a decal sheet. Lines built from
 * GrooveTemplate sit on GROOVE_LAYER, the one layer that the camera in AddDrawingSurface renders,
 * and the sheet on the beach displays that camera's target texture. Texture size, camera extent
 * and sheet all derive from DRAWING_AREA; if one departed from it, strokes would show up away from
 * where the stick went. AddLastDrawing lays a sheet of the same proportions over uneven ground.
 */
#include "content/scenes/minigames/drawing/grooves.h"

#include "content/kit/primitives.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/minigames/drawing/drawing_camera.h"
#include "game/minigames/drawing/drawing_line.h"
#include "game/minigames/drawing/sand_drawing_hub_texture.h"

using namespace engine;
using namespace Corvel;

namespace content {
namespace {

constexpr float PIXELS_A_METRE = 150;

/// With its banks.
constexpr float GROOVE_WIDTH = 0.19f;

MeshRenderer& AddSheet(SceneObject& a_Object, Rect a_Area, float a_CellSize, const HeightFunction& a_Height)
{
    // UVs run from 0 to 1 across a_Area whatever its size, so one whole picture fills it: in
    // DRAWING_AREA, x = 0 gives (0 + 3.4) / 6.8 = 0.5.
    Shape sheet = HeightField(a_Area, a_CellSize, a_Height).Smooth().MapUvs([a_Area](Vector3 a_Point) {
        return Vector2{(a_Point.x - a_Area.x) / a_Area.width, (a_Point.z - a_Area.y) / a_Area.height};
    });
    auto& renderer = a_Object.AddComponent<MeshRenderer>(sheet.ToMesh(), Material::Create("sand_drawing", DECAL_STATE));
    renderer.m_ReceivesShadows = false;
    return renderer;
}

} // namespace

Template GrooveTemplate()
{
    // Created outside the lambda, so all lines from this template share one material.
    const auto material = Material::Create("groove", {.twoSided = true});
    material->SetVector("_WaveReach", {WAVE_REACH.x, WAVE_REACH.y, 0, 0});
    return Template("Line", [material](SceneObject& a_Root) {
        a_Root.SetLayer(GROOVE_LAYER);
        auto& line = a_Root.AddComponent<LineRenderer>();
        line.SetMaterial(material);
        line.SetWidth(GROOVE_WIDTH);
        line.SetFacing(LineRenderer::Facing::Up);
        line.m_ReceivesShadows = false;
        a_Root.AddComponent<DrawingLine>();
    });
}

void AddDrawingSurface(SceneBuilder& a_Scene)
{
    // 6.8 by 3.8 metres become 1020 by 570 pixels.
    const Vector2 pixels = DRAWING_AREA.Size() * PIXELS_A_METRE;
    const auto picture = std::make_shared<RenderTexture>(int(pixels.x), int(pixels.y));
    // Matches the camera's white background, so the picture starts out as an empty one.
    std::ranges::fill(picture->Bytes(), 255);

    // This object has no renderer, so nothing wipes the picture after the camera has drawn it.
    SceneObject& object = a_Scene.Add("Drawing Camera", {0, 2, 0}, Quaternion::Euler(90, 0, 0));
    auto& camera = object.AddComponent<Camera>();
    camera.m_Orthographic = true;
    // Half the height, 1.9, reaches both edges only because DRAWING_AREA is centred on the origin,
    // where the camera stands; an area moved elsewhere needs the camera moved too.
    camera.m_OrthographicSize = DRAWING_AREA.height / 2;
    camera.m_Depth = -1;
    camera.m_CullingMask = MaskOf(GROOVE_LAYER);
    camera.m_BackgroundColor = Color::WHITE;
    camera.m_TargetTexture = picture;
    object.AddComponent<DrawingCamera>().m_RenderTexture = picture;
    object.AddComponent<DrawingDeleter>();

    AddSheet(a_Scene.Add("Drawing"), DRAWING_AREA, 2, [](Vector2) { return 0.002f; })
        .SharedMaterial()
        ->SetMainTexture(picture);
}

void AddLastDrawing(const Shore& a_Shore, Vector2 a_Centre, float a_Width)
{
    // Scales both sides alike: a width of 3.4 gives a factor of 0.25 and half extents of 1.7 by
    // 0.95.
    const Vector2 half = DRAWING_AREA.Size() * (a_Width / DRAWING_AREA.width / 2);
    SceneObject& object = a_Shore.root->AddChild("Last Drawing");
    // The cells are finer than the flat sheet's 2, since this one has to bend with the terrain.
    AddSheet(object, Rect::FromCorners(a_Centre - half, a_Centre + half), 0.35f,
             [&](Vector2 a_Place) { return a_Shore.terrain->HeightAt(a_Place) + 0.012f; });
    object.AddComponent<SandDrawingHubTexture>();
}

} // namespace content
