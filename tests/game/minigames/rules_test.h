/*
 * Gives minigame tests a fixture that binds actions to keys before a scene starts, and helpers
 * that furnish the scene. A test calls Start with a builder, adds the tagged camera and the
 * animators inside it, then steers with Hold or points with OnScreen.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/render/camera.h"
#include "tests/support/engine_test.h"

namespace test {

/// For the rules of a steered minigame, without its models: the stick's axes are on the arrows.
class RulesTest : public EngineTest {
public:
    RulesTest()
    {
        using namespace engine;
        m_Game.inputMap = {{"Horizontal", {.keys = {Key::Right}, .negativeKeys = {Key::Left}}},
                           {"Vertical", {.keys = {Key::Up}, .negativeKeys = {Key::Down}}},
                           {"Swipe", {.press = Binding::Press::LeftButton}},
                           {"ExitMinigame", {.keys = {Key::Backspace}}},
                           {"SceneNext", {.keys = {Key::N}}}};
        // Space stands for three actions at once, so one press can both submit a dialog and drive
        // the flier.
        for (const char* action : {"Flap", "Accelerate", "UISubmit"})
            m_Game.inputMap.push_back({action, {.keys = {Key::Space}}});
        // Present in the map but bound to nothing, so no key or button raises them.
        for (const char* action : {"UIHorizontal", "UIVertical", "UICancel"})
            m_Game.inputMap.push_back({action, {}});
    }

    static engine::Camera& AddMainCamera(engine::SceneBuilder& a_Scene, engine::Vector3 a_Position = {})
    {
        engine::SceneObject& object = a_Scene.Add("Camera", a_Position);
        object.SetTag(engine::MAIN_CAMERA_TAG);
        return object.AddComponent<engine::Camera>();
    }

    /// An animator that has these parameters and plays one motion.
    static engine::Animator& AddAnimator(engine::SceneObject& a_Object, std::initializer_list<const char*> a_Floats,
                                         std::initializer_list<const char*> a_Bools, engine::Motion a_Motion = {})
    {
        // The parameters must be in the controller for game code and tests to set and read them.
        // With the default empty motion the single state carries no movement.
        auto controller = std::make_shared<engine::AnimatorController>();
        for (const char* name : a_Floats)
            controller->AddFloat(name);
        for (const char* name : a_Bools)
            controller->AddBool(name);
        controller->BaseLayer().AddState("Only", std::move(a_Motion));
        auto& animator = a_Object.AddComponent<engine::Animator>();
        animator.SetController(controller);
        return animator;
    }

    // Runs no frame after the release, so the game meets the raised key only in the next frames
    // the test runs.
    void Hold(engine::Key a_Key, float a_Seconds)
    {
        SetKey(a_Key, true);
        RunSeconds(a_Seconds);
        SetKey(a_Key, false);
    }

    /// The pixel at a share of the screen's width and height.
    engine::Vector2 OnScreen(float a_X, float a_Y) const { return {a_X * m_Options.width, a_Y * m_Options.height}; }
};

} // namespace test
