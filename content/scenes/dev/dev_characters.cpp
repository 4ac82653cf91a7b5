/*
 * Stands two characters side by side on a levelled stage before a fixed camera, and gives each a
 * turntable with its own list of clips. The turntable turns its object a little each frame, while
 * a routine swaps the animator's controller for that of the next clip every three seconds.
 */
#include "content/scenes/dev/dev_characters.h"

#include "content/characters/characters.h"
#include "content/characters/corvel_clips.h"
#include "content/characters/ombry_clips.h"
#include "content/scenery/cameras.h"
#include "content/scenery/shore.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"

using namespace engine;

namespace content {
namespace {

constexpr float GROUND = 0.6f;
constexpr float SECONDS_PER_CLIP = 3;

/// Turns its object, and plays the clips on it one after the other.
class Turntable : public Component {
public:
    // The list must not be empty, for ShowClips takes its running number modulo the size.
    explicit Turntable(std::vector<AnimationClip> a_Clips) : m_Clips(std::move(a_Clips)) {}

private:
    void OnStart() override { StartRoutine(ShowClips()); }
    void OnFrame() override { GetTransform().Rotate({0, -12 * Time::Delta(), 0}); }

    Routine ShowClips()
    {
        for (std::size_t shown = 0;; ++shown) {
            RequireComponent<Animator>().SetController(ControllerOf(m_Clips[shown % m_Clips.size()]));
            co_await WaitForSeconds{SECONDS_PER_CLIP};
        }
    }

    std::vector<AnimationClip> m_Clips;
};

AnimationClip Gaping()
{
    // Each sample starts afresh from the standing pose, so the opening of the bill does not add up
    // from one to the next.
    return SampledClip("Gape", 2, Playback::Loop, [](float a_Phase) {
        Pose pose = OmbryStanding();
        return OpenOmbrysBill(pose, Plateau(0, 1, 0.2f, a_Phase));
    });
}

} // namespace

void BuildDevCharacters(SceneBuilder& a_Scene)
{
    constexpr Rect STAGE{-3, -4, 6, 6};
    AddShore(a_Scene, CLEAR_MORNING, {.land = Levelled(Beach{}, STAGE, GROUND), .clearings = {STAGE}});
    AddMainCamera(a_Scene, {.position = {0, GROUND + 1, -3.6f}, .pitch = 5, .fieldOfView = 32});

    SceneObject& boy = a_Scene.Add("Corvel", {-0.85f, GROUND, 0}, Quaternion::Euler(0, 160, 0));
    AddCorvel(boy, CorvelHubAnimator());
    // Eight clips, as many as the pelican has, take 24 seconds, and a whole turn at 12 degrees a
    // second takes 30, so the next round shows each clip from another side.
    boy.AddComponent<Turntable>(std::vector{CorvelIdle(), CorvelWalk(), CorvelRun(), CorvelTurnAround(),
                                            CorvelSitDown(), CorvelSitting(), CorvelStandUp(), CorvelWave()});

    SceneObject& pelican = a_Scene.Add("Mr Ombry", {0.75f, GROUND, 0}, Quaternion::Euler(0, 250, 0));
    AddOmbry(pelican, OmbryHubAnimator());
    pelican.AddComponent<Turntable>(std::vector{OmbryIdle(), OmbryWaddle(1), OmbryWaddle(3), Gaping(), OmbryTakeOff(),
                                                OmbryFlap(), OmbryGlide(), OmbryLanding()});
}

} // namespace content
