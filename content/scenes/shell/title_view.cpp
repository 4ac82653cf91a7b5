/*
 * Builds the picture behind the title menus: a shore at dawn with props, a floating boat, two
 * characters, the camera and the soundscape, whose mixer it returns. The shore comes first because
 * characters, camera and most props take their height from it through OnGround.
 */
#include "content/scenes/shell/title_view.h"

#include "content/characters/characters.h"
#include "content/characters/corvel_clips.h"
#include "content/characters/ombry_clips.h"
#include "content/scenery/cameras.h"
#include "content/scenery/props/boats.h"
#include "content/scenery/props/buildings.h"
#include "content/scenery/props/stones.h"
#include "content/scenery/shore.h"
#include "content/sound/soundscape.h"
#include "engine/render/mesh_renderer.h"

using namespace engine;

namespace content {

Corvel::AudioVolumeMixer& AddTitleView(SceneBuilder& a_Scene)
{
    // The menu takes the left of the picture, so everything that matters stands to the right.
    const Shore shore = AddShore(a_Scene, DAWN, {.area = {-14, -6, 30, 24}, .clearings = {{-1, -3, 5, 9}}});
    // Pieces that stand still are gathered here and put under the shore's root in one go, after
    // the last is in. The boat stays out, since it rides on a float.
    SceneryBatch batch;
    batch.Add(*Jetty(11).ToMesh(), {{8.5f, 0, 5.5f}, 8});
    batch.Add(*Driftwood(2).ToMesh(), {shore.OnGround(3.9f, 2.8f), 20, 0.7f});
    batch.Add(*RockCluster(3).ToMesh(), {shore.OnGround(-9, 8.5f), 0, 1.2f});
    batch.AddTo(*shore.root);
    shore.AddFloat({2, 27})
        .AddChild("Boat", {}, Quaternion::Euler(0, 65, 0))
        .AddComponent<MeshRenderer>(SailingBoat().ToMesh());

    AddCorvel(a_Scene.Add("Corvel", shore.OnGround(0.55f, 1.2f), Quaternion::Euler(0, 62, 0)),
              ControllerOf(CorvelSitting()));
    AddOmbry(a_Scene.Add("Mr Ombry", shore.OnGround(1.75f, 1.7f), Quaternion::Euler(0, -78, 0)),
             ControllerOf(OmbryIdle()));

    // The camera is 1.2 above the ground at its own spot, so reshaping the shore there moves the
    // view up or down.
    AddMainCamera(a_Scene, {.position = shore.OnGround(0, -3) + Vector3::UP * 1.2f, .pitch = 4.5f});

    return *AddSoundscape(a_Scene, {.music = Music::Title}).mixer;
}

} // namespace content
