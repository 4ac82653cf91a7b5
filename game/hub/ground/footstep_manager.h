#pragma once

#include "engine/audio/audio_source.h"
#include "engine/math/shapes.h"

#include <deque>

namespace engine {
class Animator;
}

namespace Corvel {

/// The layer "TerrainNoCollision": ground that takes footprints.
inline constexpr int TERRAIN_NO_COLLISION_LAYER = engine::FIRST_FREE_LAYER;

/// Marks a footprint.
class Footstep : public engine::Component {};

/// Beside a walker's animator and audio source: leaves a print and a sound where the curve "Footsteps" flips its
/// sign, and a puff where "FootLift" does. A rise is the left foot and a fall the right.
class FootstepManager : public engine::Component {
public:
    using Clips = std::vector<std::shared_ptr<engine::AudioClip>>;

    /// Plays each of its clips once a cycle in a random order, and never begins a cycle with the clip that it
    /// played last, unless it has no other.
    class FootstepPlaylist {
    public:
        void Initialise(engine::Ref<engine::AudioSource> a_AudioSource, Clips a_SourceClips);
        void PlayNext();

    private:
        void Refill();

        engine::Ref<engine::AudioSource> m_AudioSource;
        Clips m_SourceClips;
        Clips m_Playlist;
        int m_PreviousIndex = -1;
    };

    Clips m_LeftFootstepSFXClips;
    Clips m_RightFootstepSFXClips;
    Clips m_OtherFootstepSFXClips;

    /// Each has a `Footstep` on its root.
    engine::Template m_LeftFootstepTemplate;
    engine::Template m_RightFootstepTemplate;

    /// Optional. A copy must remove itself.
    engine::Template m_LeftFootLiftParticles;
    engine::Template m_RightFootLiftParticles;
    engine::Ref<engine::Transform> m_LeftFoot;
    engine::Ref<engine::Transform> m_RightFoot;
    int m_MaxLiveFootsteps = 0;

    /// A flip counts only when the curve jumps by more than this.
    float m_FootstepThreshold = 0;
    float m_FootLiftThreshold = 0;

    /// Whether the ground must also lie above a height, such as the waterline.
    bool m_TestSurfaceHeight = false;
    float m_MinSurfaceHeight = 0;

    /// 0 is the left foot and 1 the right; also a message, for animation events.
    void DoManualFootstep(int a_Foot);

private:
    void OnComponentCreated() override;
    void OnFrame() override;
    bool OnMessage(const engine::Message& a_Message) override;
    void DoFootstep(bool a_Left);
    void DoFootLift(bool a_Left);

    engine::Ref<engine::AudioSource> m_AudioSource;
    std::deque<engine::Ref<Footstep>> m_Footsteps;
    FootstepPlaylist m_LeftPlaylist;
    FootstepPlaylist m_RightPlaylist;
    engine::Ref<engine::Animator> m_Animator;
    float m_PrevFootstepsValue = 0;
    float m_PrevFootLiftValue = 0;
    engine::Ray m_DebugRay;
};

} // namespace Corvel
