/*
 * Watches two animator curves for jumps across zero. A footstep casts a ray down from the foot
 * and, where it finds suitable ground, leaves a print and plays the next clip of that foot's
 * shuffled playlist; a foot lift spawns optional particles. Prints are queued oldest first so that
 * their number can be limited, and a message can trigger a footstep without the curve.
 */
#include "game/hub/ground/footstep_manager.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"

using namespace engine;

namespace Corvel {
namespace {

/// Takes a curve's new value, and answers whether it has jumped across zero.
bool HasFlipped(float& a_Previous, float a_Value, float a_Threshold)
{
    // The stored value is replaced even when no flip counts, so the jump is measured between
    // successive calls. At a threshold of 0.5, going from -0.4 to 0.3 counts, but from -0.1 to 0.1
    // does not.
    const float previous = std::exchange(a_Previous, a_Value);
    return Sign(a_Value) != Sign(previous) && std::abs(a_Value - previous) > a_Threshold;
}

} // namespace

void FootstepManager::OnComponentCreated()
{
    m_AudioSource = RequireComponent<AudioSource>();
    m_LeftPlaylist.Initialise(m_AudioSource, m_LeftFootstepSFXClips);
    m_RightPlaylist.Initialise(m_AudioSource, m_RightFootstepSFXClips);
    m_Animator = RequireComponent<Animator>();
    // Starting from the curves' present values keeps the first frame from seeing a flip away from
    // the fields' initial 0.
    m_PrevFootstepsValue = m_Animator->GetFloat("Footsteps");
    m_PrevFootLiftValue = m_Animator->GetFloat("FootLift");
}

void FootstepManager::OnFrame()
{
    // HasFlipped has already stored the new value, so its sign tells which side the curve jumped
    // to.
    if (HasFlipped(m_PrevFootstepsValue, m_Animator->GetFloat("Footsteps"), m_FootstepThreshold))
        DoFootstep(m_PrevFootstepsValue >= 0);
    if (HasFlipped(m_PrevFootLiftValue, m_Animator->GetFloat("FootLift"), m_FootLiftThreshold))
        DoFootLift(m_PrevFootLiftValue >= 0);
}

bool FootstepManager::OnMessage(const Message& a_Message)
{
    if (a_Message.name != "DoManualFootstep")
        return false;
    DoManualFootstep(int(a_Message.number));
    return true;
}

void FootstepManager::DoManualFootstep(int a_Foot)
{
    if (a_Foot == 0 || a_Foot == 1)
        DoFootstep(a_Foot == 0);
}

void FootstepManager::DoFootstep(bool a_Left)
{
    // Starting one unit above the foot lets the ray find the ground even when the foot has sunk a
    // little into it.
    m_DebugRay = {(a_Left ? m_LeftFoot : m_RightFoot)->Position() + Vector3::UP, Vector3::DOWN};
    const auto hit = Physics::Raycast(m_DebugRay, INFINITE, MaskOf(TERRAIN_NO_COLLISION_LAYER));
    // Without suitable ground there is neither a print nor a sound.
    if (!hit || (m_TestSurfaceHeight && hit->point.y <= m_MinSurfaceHeight))
        return;

    SceneObject& print = Instantiate(a_Left ? m_LeftFootstepTemplate : m_RightFootstepTemplate, hit->point,
                                     Quaternion::LookRotation(GetTransform().Forward(), hit->normal));
    m_Footsteps.emplace_back(print.RequireComponent<Footstep>());
    (a_Left ? m_LeftPlaylist : m_RightPlaylist).PlayNext();

    // The oldest print may already have been destroyed elsewhere, so its reference is tested
    // first. With a limit of 0 each print goes as soon as it is made.
    if (std::ssize(m_Footsteps) > m_MaxLiveFootsteps) {
        if (m_Footsteps.front())
            Destroy(m_Footsteps.front()->GetObject());
        m_Footsteps.pop_front();
    }
}

void FootstepManager::DoFootLift(bool a_Left)
{
    if (const Template& puff = a_Left ? m_LeftFootLiftParticles : m_RightFootLiftParticles)
        Instantiate(puff, (a_Left ? m_LeftFoot : m_RightFoot)->Position(), GetTransform().Rotation());
}

void FootstepManager::FootstepPlaylist::Initialise(Ref<AudioSource> a_AudioSource, Clips a_SourceClips)
{
    m_AudioSource = a_AudioSource;
    m_SourceClips = std::move(a_SourceClips);
}

void FootstepManager::FootstepPlaylist::PlayNext()
{
    if (m_SourceClips.empty())
        return;
    if (m_Playlist.empty())
        Refill();
    m_AudioSource->PlayOneShot(m_Playlist.front());
    // Must come before the erase, which removes the entry being looked up.
    m_PreviousIndex = int(std::ranges::find(m_SourceClips, m_Playlist.front()) - m_SourceClips.begin());
    m_Playlist.erase(m_Playlist.begin());
}

void FootstepManager::FootstepPlaylist::Refill()
{
    m_Playlist = m_SourceClips;
    // False when every entry is the same clip. The loop below would then never end, since each
    // order would begin with the clip played last.
    const bool hasOtherOrder = std::ranges::count(m_Playlist, m_Playlist.front()) < std::ssize(m_Playlist);
    do {
        // PlayNext returns early when there are no clips, so the size is at least 1 and the
        // subtraction can't wrap.
        for (std::size_t i = m_Playlist.size() - 1; i > 0; --i)
            std::swap(m_Playlist[i], m_Playlist[Random::Shared().Index(i + 1)]);
    } while (hasOtherOrder && m_PreviousIndex >= 0 && m_Playlist.front() == m_SourceClips[m_PreviousIndex]);
}

} // namespace Corvel
