#pragma once

#include "content/scenery/mood.h"
#include "engine/scene/component.h"

#include <optional>

namespace engine {
class Light;
class SceneObject;
} // namespace engine

namespace content {

/// Adds the sky with its sun and clouds, the haze, the wind, cloud shadows and any lightning.
/// Answers the key light.
engine::Light& AddSky(engine::SceneObject& a_Parent, const Mood& a_Mood, int a_Seed);

/// Greys the sky of a fair mood while its object is active, and gives it back when it is not.
class StormSky : public engine::Component {
public:
    explicit StormSky(const Mood& a_Fair);

    /// From the fair sky at 0 to the storm's at 1.
    float m_Share = 0;

private:
    void OnLateFrame() override;
    void OnDisabled() override;

    Mood m_Fair;
    /// What it last gave the sky's zenith.
    std::optional<engine::Color> m_Zenith;
};

/// A bank of dark clouds low over the horizon between two headings, from +z towards +x, as a storm comes up over a
/// fair sky, which greys with it.
StormSky& AddStormFront(engine::SceneObject& a_Parent, const Mood& a_Fair, engine::Vector2 a_Headings);

} // namespace content
