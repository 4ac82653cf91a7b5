/*
 * Resolves the clips' tracks to bones once, at construction, then builds each pose in a fixed
 * order: BeginPose, AddLayer for each layer, ApplyPose. AddLayer gathers weighted offsets in each
 * bone's mix, puts the result on the pose and clears the mix for the next layer. The scene's
 * transforms change only in ApplyPose. Links point at the clips' tracks, so these must stay in
 * place as long as the binding is used.
 */
#include "engine/animation/internal/skeleton_binding.h"

#include "engine/animation/animator.h"

namespace engine {
namespace {

void CollectByName(const Transform& a_Parent, std::unordered_map<std::string_view, Transform*>& a_Found)
{
    for (Transform* child : a_Parent.Children()) {
        // Among equal names the first one met keeps the entry, parents before their children,
        // since emplace does not overwrite.
        a_Found.emplace(child->GetObject().Name(), child);
        if (!child->GetObject().GetComponent<Animator>())
            CollectByName(*child, a_Found);
    }
}

} // namespace

void SkeletonBinding::Mix::Add(const LocalPose& a_Offset, float a_Weight)
{
    offset.position += a_Offset.position * a_Weight;
    offset.scale += (a_Offset.scale - Vector3::ONE) * a_Weight;

    // Of a rotation's two quaternions, the one nearer to no rotation blends the short way round.
    const Quaternion& turn = a_Offset.rotation;
    const float weight = Sign(turn.w) * a_Weight;
    offset.rotation.x += turn.x * weight;
    offset.rotation.y += turn.y * weight;
    offset.rotation.z += turn.z * weight;
    // Taking the weight off w makes up for the 1 that the mix starts with. A quarter turn at
    // weight 0.5 gives w = 0.854 and 0.354 on its axis, which normalises to an eighth of a turn.
    offset.rotation.w += turn.w * weight - a_Weight;
}

SkeletonBinding::SkeletonBinding(const Transform& a_Root, const AnimatorController& a_Controller)
{
    std::unordered_map<std::string_view, Transform*> byName;
    CollectByName(a_Root, byName);
    for (const AnimationClip* clip : a_Controller.Clips()) {
        // The entry is made even if no track finds an object, since AddLayer looks clips up with
        // at(), which throws for a missing key.
        std::vector<Link>& links = m_Links[clip];
        for (const BoneTrack& track : clip->tracks)
            if (const auto found = byName.find(track.bone); found != byName.end())
                links.push_back({&track, Bind(*found->second)});
    }
}

size_t SkeletonBinding::Bind(Transform& a_Transform)
{
    for (size_t index = 0; index < m_Bones.size(); ++index)
        if (m_Bones[index].transform.Get() == &a_Transform)
            return index;
    m_Bones.push_back(
        {a_Transform, {a_Transform.LocalPosition(), a_Transform.LocalRotation(), a_Transform.LocalScale()}});
    return m_Bones.size() - 1;
}

void SkeletonBinding::BeginPose()
{
    for (Bone& bone : m_Bones)
        bone.pose = bone.rest;
}

void SkeletonBinding::AddLayer(std::span<const ClipSample> a_Samples)
{
    for (const ClipSample& sample : a_Samples) {
        const float seconds = sample.Seconds();
        for (const auto& [track, bone] : m_Links.at(sample.clip)) {
            const LocalPose offset{track->position.Sample(seconds, {}), track->rotation.Sample(seconds, {}),
                                   track->scale.Sample(seconds, Vector3::ONE)};
            m_Bones[bone].mix.Add(offset, sample.weight);
        }
    }
    for (Bone& bone : m_Bones) {
        const LocalPose offset = std::exchange(bone.mix, {}).offset;
        bone.pose.position += offset.position;
        // Multiplying from the left turns the bone in its parent's axes, on top of the earlier
        // layers.
        bone.pose.rotation = offset.rotation.Normalised() * bone.pose.rotation;
        bone.pose.scale = Scale(bone.pose.scale, offset.scale);
    }
}

void SkeletonBinding::ApplyPose() const
{
    for (const Bone& bone : m_Bones) {
        if (Transform* transform = bone.transform.Get()) {
            transform->SetLocalPosition(bone.pose.position);
            transform->SetLocalRotation(bone.pose.rotation);
            transform->SetLocalScale(bone.pose.scale);
        }
    }
}

} // namespace engine
