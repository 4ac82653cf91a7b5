#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/spline_path.h"
#include "game/hub/walking/corvel_character.h"
#include "game/hub/walking/corvel_hub_controller.h"
#include "tests/support/engine_test.h"

namespace test {

/// A scene "Hub" in which a boy without a model walks at two metres a second along a path from x = 0 to 20, and an
/// empty scene "Game".
class WalkTest : public EngineTest {
public:
    /// `a_Furnish` adds to the hub each time that it is built. Scenes already in `m_Game.scenes` are kept, after the
    /// two.
    void StartHub(std::function<void(engine::SceneBuilder&)> a_Furnish = [](engine::SceneBuilder&) {});

    /// How far along x he goes while the key is held for so long, and a moment after.
    float Walk(engine::Key a_Key, float a_Seconds);
    engine::Vector3 Position() const { return m_Corvel->GetTransform().Position(); }
    engine::Animator& Animator() const { return m_Corvel->RequireComponent<engine::Animator>(); }

    /// Puts him on the path at once, and lets the triggers notice.
    void PutAt(float a_X);

    /// An object with a box two metres long across the path.
    static engine::SceneObject& AddZone(engine::SceneBuilder& a_Scene, float a_X);

    engine::Ref<Corvel::CorvelHubController> m_Corvel;
    engine::Ref<engine::SplinePath> m_Path;
};

} // namespace test
