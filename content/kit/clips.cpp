/*
 * Turns poses into animation clips by way of `FromPoses`, which expects them evenly spaced in time
 * and drops channels that stay at rest. `SampledClip` gets its poses by calling a function, and
 * `KeyedClip` hands it such a function, built on one set of smooth curves for each bone.
 * `StillClip` passes a single pose, and `Travelling` adds root motion to a finished clip. The
 * poses of one clip must share a skeleton, since the first one supplies it for all.
 */
#include "content/kit/clips.h"

#include "engine/math/curve.h"

using namespace engine;

namespace content {
namespace {

// A clip of 2 seconds gets 60 steps and so 61 poses; one of 0.5 seconds would get 15 steps and is
// raised to 24, so that short, quick movements keep their shape.
constexpr float SAMPLES_PER_SECOND = 30;
constexpr int FEWEST_SAMPLES = 24;

/// A channel that never leaves its rest gets no keys, and one that never changes gets one.
template <class T>
Keyframes<T> Channel(const std::vector<Pose>& a_Poses, float a_Seconds, int a_Bone, T Pose::Joint::*a_Part)
{
    Keyframes<T> keys;
    const T& first = a_Poses.front()[a_Bone].*a_Part;
    if (std::ranges::all_of(a_Poses, [&](const Pose& a_Pose) { return a_Pose[a_Bone].*a_Part == first; })) {
        // Rest is a default `Joint`, whose scale is one and not zero, so the comparison must be
        // made with the same part of it.
        if (first != Pose::Joint{}.*a_Part)
            keys.Add(0, first);
        return keys;
    }
    // A lone pose matches itself and has returned above, so the divisor is at least 1. With 61
    // poses over 2 seconds, pose 30 lands at second 1.
    for (size_t index = 0; index < a_Poses.size(); ++index)
        keys.Add(a_Seconds * float(index) / float(a_Poses.size() - 1), a_Poses[index][a_Bone].*a_Part);
    return keys;
}

AnimationClip FromPoses(std::string a_Name, float a_Seconds, Playback a_Playback, const std::vector<Pose>& a_Poses)
{
    AnimationClip clip{std::move(a_Name), a_Seconds, a_Playback == Playback::Loop};
    const Skeleton& skeleton = a_Poses.front().GetSkeleton();
    for (int bone = 0; bone < skeleton.Count(); ++bone) {
        BoneTrack track{skeleton[bone].name, Channel(a_Poses, a_Seconds, bone, &Pose::Joint::shift),
                        Channel(a_Poses, a_Seconds, bone, &Pose::Joint::rotation),
                        Channel(a_Poses, a_Seconds, bone, &Pose::Joint::scale)};
        // A bone at rest in all three channels gets no track at all, so the clip holds nothing for
        // it.
        if (!track.position.IsEmpty() || !track.rotation.IsEmpty() || !track.scale.IsEmpty())
            clip.tracks.push_back(std::move(track));
    }
    return clip;
}

/// One joint through the keys of a clip, as a smooth curve for each of its ten numbers.
class JointCurves {
public:
    // Needs at least two keys, in order of time. For keys at 0, 0.5 and 2 seconds the extra ones
    // fall at -1.5 and 2.5; in a loop both take the pose of 0.5, which is where that pose lies one
    // round earlier and one round later.
    JointCurves(const std::vector<PoseKey>& a_Keys, int a_Bone, Playback a_Playback)
    {
        // A level key before the first and after the last eases a single play in and out; in a loop
        // these keys carry the flow across the seam.
        const bool loops = a_Playback == Playback::Loop;
        const float length = a_Keys.back().time;
        const PoseKey& beforeLast = a_Keys[a_Keys.size() - 2];
        Add(beforeLast.time - length, (loops ? beforeLast : a_Keys.front()).pose[a_Bone]);
        for (const PoseKey& key : a_Keys)
            Add(key.time, key.pose[a_Bone]);
        Add(length + a_Keys[1].time, (loops ? a_Keys[1] : a_Keys.back()).pose[a_Bone]);
        for (size_t index = 0; index < NUMBERS; ++index)
            m_Curves[index] = Curve(std::move(m_Keys[index]));
    }

    Pose::Joint At(float a_Time) const
    {
        const auto at = [&](size_t a_Index) { return m_Curves[a_Index].Evaluate(a_Time); };
        // Four numbers interpolated separately drift from unit length, so they are normalised
        // before they serve as a rotation.
        return {{at(0), at(1), at(2)}, Quaternion{at(3), at(4), at(5), at(6)}.Normalised(), {at(7), at(8), at(9)}};
    }

private:
    static constexpr size_t NUMBERS = 10;

    // Must be called in order of time, because each turn is aligned with the one added before it.
    // A quaternion and its negative are the same rotation: after (0, 0, 0, 1), a key of (0, 0, 0,
    // -1) is flipped, so the curves stay flat instead of passing through zero.
    void Add(float a_Time, const Pose::Joint& a_Joint)
    {
        const auto& [shift, turn, scale] = a_Joint;
        const float sign = Sign(Dot(turn, m_LastTurn));
        m_LastTurn = {turn.x * sign, turn.y * sign, turn.z * sign, turn.w * sign};
        const float numbers[NUMBERS] = {shift.x,      shift.y,      shift.z, m_LastTurn.x, m_LastTurn.y,
                                        m_LastTurn.z, m_LastTurn.w, scale.x, scale.y,      scale.z};
        for (size_t index = 0; index < NUMBERS; ++index)
            m_Keys[index].push_back({a_Time, numbers[index]});
    }

    std::array<std::vector<Curve::Key>, NUMBERS> m_Keys;
    std::array<Curve, NUMBERS> m_Curves;
    Quaternion m_LastTurn;
};

} // namespace

AnimationClip SampledClip(std::string a_Name, float a_Seconds, Playback a_Playback,
                          const std::function<Pose(float)>& a_PoseAt)
{
    const int samples = std::max(int(a_Seconds * SAMPLES_PER_SECOND), FEWEST_SAMPLES);
    std::vector<Pose> poses;
    // Both ends are sampled, so a looping function should answer the same pose for phases 0 and 1,
    // or the seam shows a jump.
    for (int sample = 0; sample <= samples; ++sample)
        poses.push_back(a_PoseAt(float(sample) / float(samples)));
    return FromPoses(std::move(a_Name), a_Seconds, a_Playback, poses);
}

AnimationClip KeyedClip(std::string a_Name, Playback a_Playback, const std::vector<PoseKey>& a_Keys)
{
    // `at` throws when there are no keys. A single key ignores its time and `a_Playback`, and
    // becomes a looping clip of one second.
    const Pose& first = a_Keys.at(0).pose;
    if (a_Keys.size() == 1)
        return StillClip(std::move(a_Name), first);

    std::vector<JointCurves> joints;
    for (int bone = 0; bone < first.GetSkeleton().Count(); ++bone)
        joints.emplace_back(a_Keys, bone, a_Playback);
    const float length = a_Keys.back().time;
    // The captured references hold because `SampledClip` calls the function only before it
    // returns.
    return SampledClip(std::move(a_Name), length, a_Playback, [&](float a_Phase) {
        Pose pose(first.GetSkeleton());
        for (size_t bone = 0; bone < joints.size(); ++bone)
            pose[int(bone)] = joints[bone].At(a_Phase * length);
        return pose;
    });
}

AnimationClip StillClip(std::string a_Name, const Pose& a_Pose)
{
    return FromPoses(std::move(a_Name), 1, Playback::Loop, {a_Pose});
}

AnimationClip Travelling(AnimationClip a_Clip, Vector3 a_Velocity)
{
    // Replaces any root positions the clip had. At (0, 0, 2) over 1.5 seconds, the last key is (0,
    // 0, 3).
    a_Clip.rootPosition = {{0, {}}, {a_Clip.length, a_Velocity * a_Clip.length}};
    return a_Clip;
}

} // namespace content
