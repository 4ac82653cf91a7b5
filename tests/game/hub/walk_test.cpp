/*
 * The hub for the walking tests is built here in code, together with its input map, a loading
 * screen and an animator for the boy. StartHub registers the scenes and starts the game, and Walk,
 * PutAt and AddZone are then the tools with which tests move him and place things in his way. His
 * pace comes from the root motion of the walk clip, so the distances that tests expect depend on
 * that clip.
 */
#include "tests/game/hub/walk_test.h"

#include "engine/animation/animator_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/hub/animation/parameter_behaviours.h"
#include "game/shell/transitions/loading_screen.h"
#include "game/shell/transitions/transition_manager.h"

using namespace engine;
using namespace Corvel;

namespace test {
namespace {

// The walk clip carries its root two metres forward in one second, which makes two metres a second
// at a Speed of 1.
ControllerPtr WalkerAnimator()
{
    auto controller = std::make_shared<AnimatorController>();
    controller->AddFloat("Speed");
    controller->AddBool("IsTurning");
    controller->AddBool("Sitting");
    controller->AddTrigger("TurnAround");

    const AnimationClip stand{.name = "Stand", .loops = true};
    const AnimationClip walk{.name = "Walk", .loops = true, .rootPosition = {{0, {}}, {1, {0, 0, 2}}}};
    const AnimationClip turn{
        .name = "Turn", .length = 0.3f, .rootRotation = {{0, {}}, {0.3f, Quaternion::Euler(0, 170, 0)}}};
    AnimatorLayer& layer = controller->BaseLayer();
    layer.AddState("Walk", Motion::Blend("Speed", {{0, stand}, {1, walk}})).To("Turn", 0).When("TurnAround");
    AnimatorState& turning = layer.AddState("Turn", turn);
    // The flag holds for exactly as long as the state does. Clearing TurnAround on the way out
    // keeps a trigger that was set during the turn from starting another one.
    turning.AddBehaviour(SetBoolAnimParamOnStateEnter("IsTurning", true));
    turning.AddBehaviour(SetBoolAnimParamOnStateExit("IsTurning", false));
    turning.AddBehaviour(SetBoolAnimParamOnStateExit("TurnAround", false));
    // He goes back to walking once the turn clip has played through.
    turning.To("Walk", 0).After(1);
    // No transition leads to or from this state, so it has to be played by name.
    layer.AddState("Sit", stand);
    return controller;
}

} // namespace

void WalkTest::StartHub(std::function<void(SceneBuilder&)> a_Furnish)
{
    // The function is held by copy, because the hub may be built again long after StartHub has
    // returned.
    const auto buildHub = [this, a_Furnish](SceneBuilder& a_Scene) {
        a_Scene.Add("Camera", {10, 1, -20}).AddComponent<Camera>().GetObject().SetTag(MAIN_CAMERA_TAG);
        m_Path = a_Scene.Add<SplinePath>("Path");
        for (float x = 0; x <= 20; x += 2)
            m_Path->m_Waypoints.push_back({x, 0, 0});

        // A quarter turn makes him face along x, the direction of the path.
        SceneObject& corvel = a_Scene.Add("Corvel", {}, Quaternion::Euler(0, 90, 0));
        corvel.AddComponent<engine::Animator>().SetController(WalkerAnimator());
        corvel.AddComponent<SphereCollider>().m_Centre = {0, 0.5f, 0};
        corvel.AddComponent<RigidBody>();
        corvel.AddComponent<CorvelCharacter>();
        m_Corvel = corvel.AddComponent<CorvelHubController>();
        m_Corvel->m_pathToFollow = m_Path;
        // This comes last, so that a_Furnish can use m_Corvel and m_Path and can undo settings
        // made above, such as the path to follow.
        a_Furnish(a_Scene);
    };
    // Any scenes that the test has named already come after these.
    m_Game.scenes.insert(m_Game.scenes.begin(), {{"Hub", buildHub}, {"Game", [](SceneBuilder&) {}}});
    m_Game.inputMap = {{"HubMoveHorizontal", {.keys = {Key::Right}, .negativeKeys = {Key::Left}}},
                       {"HubMoveVertical", {.keys = {Key::Up}}},
                       {"HubInteract", {.keys = {Key::Space}}},
                       {"Dismiss", {.keys = {Key::Enter}}},
                       {"HubClick", {.press = Binding::Press::LeftButtonOrFinger}}};
    m_Game.resources.Add({SceneTransitions::TransitionManager::LOADING_SCREEN_RESOURCE, [](SceneObject& a_Root) {
                              a_Root.AddComponent<CanvasGroup>();
                              a_Root.AddComponent<SceneTransitions::LoadingScreen>().m_FadeTime = 0.1f;
                          }});
    m_Game.afterFirstScene = {SceneTransitions::TransitionManager::OnApplicationStart};
    Start();
    RunFrames();
}

// The second after the release is part of the distance and lets him come to rest, so the next
// measurement starts from a standstill. Going left gives a negative result. A key that the test
// had already pressed is released here as well.
float WalkTest::Walk(Key a_Key, float a_Seconds)
{
    const float from = Position().x;
    SetKey(a_Key, true);
    RunSeconds(a_Seconds);
    SetKey(a_Key, false);
    RunSeconds(1);
    return Position().x - from;
}

void WalkTest::PutAt(float a_X)
{
    // Height and depth go back to zero too, so this also undoes a fall or a stray step.
    m_Corvel->GetTransform().SetPosition({a_X, 0, 0});
    RunFrames(3);
}

SceneObject& WalkTest::AddZone(SceneBuilder& a_Scene, float a_X)
{
    SceneObject& zone = a_Scene.Add("Zone", {a_X, 0, 0});
    // A zone at 10 therefore reaches from 9 to 11 along the path.
    zone.AddComponent<BoxCollider>().m_Size = {2, 4, 4};
    return zone;
}

} // namespace test
