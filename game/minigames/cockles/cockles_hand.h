#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
class Text;
} // namespace engine

namespace Corvel {

class CocklesSpawner;

/// Follows the pointer over the sand, or with a stick the centre of the view. It digs, and counts the cockles.
class CocklesHand : public engine::Component {
public:
    static constexpr int COCKLES_FOR_ACHIEVEMENT = 20;

    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<engine::Text> m_Counter;
    engine::Ref<CocklesSpawner> m_Spawner;
    engine::Ref<engine::Text> m_AllCocklesText; ///< Its object is switched on with the last cockle.

    int NumCocklesCollected() const { return m_NumCocklesCollected; }

    /// The hand stays where it is when the view's ray misses the ground.
    void UpdatePositionOnPlane();

    static bool GetDigButtonUp();

    /// Digs once at the spot under the hand, if there is one.
    void HandleInput();

private:
    void OnFrame() override;

    bool m_LastUsedGamepad = false;
    int m_NumCocklesCollected = 0;
};

} // namespace Corvel
