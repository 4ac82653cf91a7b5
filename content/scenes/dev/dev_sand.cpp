/*
 * Lays a shore with a levelled clearing, sets a deformable grid of 40 by 26 cells in a frame
 * there, and adds the input object, camera and hint. The clearing, the grid and the frame all take
 * their measures from the constants at the top, so a new cell count or cell size carries through
 * to each of them.
 */
#include "content/scenes/dev/dev_sand.h"

#include "content/kit/primitives.h"
#include "content/scenery/cameras.h"
#include "content/scenery/shore.h"
#include "content/ui/widgets.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/hub/ground/deformable_mesh.h"

using namespace engine;

namespace content {

void BuildDevSand(SceneBuilder& a_Scene)
{
    // A press is centred a metre above the sand, so only cells of about that size take a dent.
    constexpr int COLUMNS = 40, ROWS = 26;
    constexpr float CELL = 0.5f, GROUND = 0.5f, DEPTH = 1.1f, WALL = 0.4f;
    // 40 and 26 cells of 0.5 make a pit of 20 by 13, which the site rectangle centres on the
    // origin.
    constexpr Vector2 SIZE{COLUMNS * CELL, ROWS * CELL};
    const Rect site = Grown({-SIZE.x / 2, -SIZE.y / 2, SIZE.x, SIZE.y}, 1);
    const Shore shore = AddShore(a_Scene, DAWN,
                                 {.area = {-24, -12, 48, 40},
                                  .land = Levelled(Beach{.waterline = 16, .width = 30}, site, GROUND),
                                  .clearings = {site}});

    // The grid's cells follow its own scale twice over, so it is its parent that brings it down to size.
    SceneObject& pit = a_Scene.Add("Sandpit", {0, GROUND + DEPTH, 0});
    pit.GetTransform().SetLocalScale(Vector3::ONE * CELL);
    SceneObject& patch = pit.AddChild("Sand");
    patch.AddComponent<MeshRenderer>().MaterialInstance().SetMainColor(LIT_SAND);
    patch.AddComponent<MeshCollider>();
    auto& sand = patch.AddComponent<Corvel::DeformableMesh>();
    sand.m_XSize = COLUMNS;
    sand.m_ZSize = ROWS;
    sand.m_RisingSpeed = 0.12f;
    auto& input = a_Scene.Add<Corvel::DeformableMeshInput>("Input");
    input.m_BrushSize = 1;
    input.m_DeformDepth = 11;

    // The walls along X run 20.8 long, past the corners, and those along Z fit between them at 13.
    // Their centres lie half a wall outside the pit: (13 + 0.4) / 2 = 6.7, so the inner faces meet
    // its edge at 6.5.
    Shape frame;
    for (const float side : {-0.5f, 0.5f}) {
        frame.Add(Box({SIZE.x + 2 * WALL, 2 * DEPTH + WALL, WALL}), {0, 0, side * (SIZE.y + WALL)});
        frame.Add(Box({WALL, 2 * DEPTH + WALL, SIZE.y}), {side * (SIZE.x + WALL), 0, 0});
    }
    shore.Place("Frame", frame.Paint(Color::Hex(0xB39572)).Mottle(0.05f).ToMesh(), {{0, GROUND, 0}});

    AddMainCamera(a_Scene, {.position = {0, 10, -19}, .pitch = 17, .fieldOfView = 48});
    AddText(AddScreenCanvas(a_Scene, "Hint", theme::HUD), "", Placement::Strip(1, -theme::SCREEN_MARGIN, 40))
        .SetText("Press and drag to dent the sand.");
}

} // namespace content
