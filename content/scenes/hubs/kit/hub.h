#pragma once

#include "content/scenery/shore.h"
#include "content/sound/soundscape.h"
#include "engine/math/curve.h"
#include "game/shell/progress/progress_flags.h"

#include <functional>

namespace engine {
class NavMesh;
}

namespace Corvel {
class CinematicBars;
class FadeInOut;
class CorvelHubController;
class HubPositionManager;
} // namespace Corvel

// What all hubs share. A hub is a walk along +x, seen from the land with the sea behind it.
namespace content {

inline constexpr float WALKING_SHOT_PITCH = 4.5f;

struct HubDefinition {
    Corvel::HubFlags flag{};
    Mood mood;

    /// Its area is set from the trail, and the trail is kept clear.
    ShoreDefinition shore;

    /// The trail's z at each x. The first and the last key are its ends.
    engine::Curve trail;
    SoundscapeDefinition sound;
};

/// What `AddHub` has built; for use while the scene is being built.
struct Hub {
    engine::SceneBuilder& scene;
    Shore shore;
    engine::Curve trail;
    bool isDark = false;

    engine::SceneObject* camera = nullptr;
    Corvel::CorvelHubController* corvel = nullptr;

    /// Where the pelican may walk. What is put down near the trail is added to it as an obstacle.
    engine::NavMesh* pelicansGround = nullptr;
    Corvel::CinematicBars* bars = nullptr;
    Corvel::HubPositionManager* positions = nullptr;

    /// Where the pelican's bill holds things.
    engine::Transform* ombrysGrip = nullptr;

    /// The screen's canvas of what is over the walk, which is away while the story has the screen.
    engine::SceneObject* controls = nullptr;

    /// On the ground, `a_Seaward` metres behind the trail as the camera sees it.
    engine::Vector3 OnTrail(float a_X, float a_Seaward = 0) const
    {
        return shore.OnGround(a_X, trail.Evaluate(a_X) + a_Seaward);
    }

    /// The ground within so many metres of the trail's bounds.
    engine::Rect AroundTrail(float a_Margin) const;

    /// An unseen box across the trail that notices the boy.
    engine::SceneObject& AddZone(std::string a_Name, float a_X, float a_Length) const;
};

/// The shore, the boy and the pelican on their paths, the cameras, the sound, the menu and the ties to the save.
Hub AddHub(engine::SceneBuilder& a_Scene, const HubDefinition& a_Definition);

/// Away while the story or the menu has the screen, which the letterbox bars mark, and back once they have gone when
/// `a_MayShow` (if any) agrees.
void HideUnderBars(const Hub& a_Hub, Corvel::FadeInOut& a_Fader, std::function<bool()> a_MayShow = {});

/// Tells a new player how to walk, until the first passage of the story.
void AddWalkingHint(const Hub& a_Hub);

/// Low tufts and flowers between the trail and the camera.
void StrewForeground(const Hub& a_Hub, SceneryBatch& a_Batch, float a_Density = 1);

} // namespace content
