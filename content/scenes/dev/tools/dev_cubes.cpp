/*
 * Drops cubes down two slides, lets the player fire more from the camera, and removes those that
 * fall below the stage. The slides and the cubes are made by the same helper, and the cubes gain a
 * rigid body on top. A key on the camera's object starts and stops a recording of the screen.
 */
#include "content/scenes/dev/tools/dev_stage.h"
#include "content/scenes/dev/tools/dev_tools.h"
#include "content/ui/widgets.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/scene/resources.h"
#include "framework/dev_tools/test_behaviours/cube_behaviours.h"
#include "framework/dev_tools/test_behaviours/editor_movie_creator.h"

using namespace engine;
using namespace QNT;

namespace content {
namespace {

/// The recorder comes and goes with the key, because an idle one would hold the frame time at a tenth of a second.
class RecordKey : public Component {
    void OnFrame() override
    {
        if (!Input::GetKeyDown(Key::R))
            return;
        // The recorder's presence is the only record of whether a recording is running, so no flag
        // can disagree with it.
        if (auto* running = GetComponent<EditorMovieCreator>()) {
            Log::Message("Recorded into " + running->RealFolder());
            // The folder is read before the recorder is destroyed, and the capture rate is reset
            // after it, when the recorder can no longer set it again.
            DestroyImmediately(*running);
            return Time::SetCaptureRate(0);
        }
        auto& recorder = GetObject().AddComponent<EditorMovieCreator>();
        recorder.m_OutputFolder = Application::PersistentDataPath() / recorder.m_OutputFolder;
        recorder.m_HRes = Screen::Width();
        recorder.m_VRes = Screen::Height();
        recorder.m_StartCaptureFileAtZero = true;
        // Recording is switched on last, once the folder and the size are set.
        recorder.m_DoRecording = true;
    }
};

// Scales a shared cube mesh, so each block needs only its own material. Slides and cubes both have
// a friction of 0.2, less than the slope of the slides (tan 20° is about 0.36), so a cube slides
// and does not stick.
void MakeBlock(SceneObject& a_Object, Vector3 a_Size, Color a_Color)
{
    const auto material = Material::Create("lit");
    material->SetMainColor(a_Color);
    a_Object.GetTransform().SetLocalScale(a_Size);
    a_Object.AddComponent<MeshRenderer>(Resources::Shared("Cube", MakeCubeMesh), material);
    a_Object.AddComponent<BoxCollider>().m_Friction = 0.2f;
}

void BuildCube(SceneObject& a_Root)
{
    MakeBlock(a_Root, Vector3::ONE * 0.5f, theme::CORAL);
    a_Root.AddComponent<RigidBody>();
    a_Root.AddComponent<DebugObject>();
}

} // namespace

void BuildDevCubes(SceneBuilder& a_Scene)
{
    SceneObject& camera = AddDevStage(a_Scene, {.position = {0, 4, -9}, .pitch = 9}).GetObject();
    camera.AddComponent<FPSControllerShoot>();
    camera.AddComponent<RecordKey>();

    a_Scene.Add("Spawner", {-2.5f, 7.5f, 1}).AddComponent<CubeSpawner>().CubeTemplate = Template("Cube", BuildCube);
    // The slides tilt opposite ways. A cube dropped at x = -2.5 runs right, leaves the upper slide
    // near x = 0.4, lands on the lower one, which starts near -0.85, and runs back left.
    MakeBlock(a_Scene.Add("Upper slide", {-1.5f, 4, 1}, Quaternion::Euler(0, 0, -20)), {4, 0.2f, 3}, theme::FAINT_INK);
    MakeBlock(a_Scene.Add("Lower slide", {1.5f, 1.7f, 1}, Quaternion::Euler(0, 0, 20)), {5, 0.2f, 3}, theme::FAINT_INK);

    // The sand has no collider: cubes sink into it, and are removed below.
    SceneObject& killer = a_Scene.Add("Killer", {0, -6, 0});
    auto& volume = killer.AddComponent<BoxCollider>();
    volume.m_IsTrigger = true;
    // Centred at -6 and 10 high, the volume begins at -1. Its width catches cubes that were fired
    // far away.
    volume.m_Size = {400, 10, 400};
    killer.AddComponent<CubeKiller>();

    SceneObject& canvas = AddScreenCanvas(a_Scene, "Hint", theme::HUD);
    AddText(canvas, "", Placement::Strip(0, theme::SCREEN_MARGIN, 32))
        .SetText("Click to fire a cube. R starts and stops recording.");
}

} // namespace content
