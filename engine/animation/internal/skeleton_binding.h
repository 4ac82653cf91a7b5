#pragma once

#include "engine/animation/internal/layer_player.h"
#include "engine/scene/transform.h"

#include <span>
#include <unordered_map>

namespace engine {

/// Ties the tracks of a controller's clips to the objects below one animator, and poses them.
class SkeletonBinding {
public:
    /// Takes the objects' present local poses as the rest pose. A track without an object is ignored,
    /// and objects below another animator are left to that one.
    SkeletonBinding(const Transform& a_Root, const AnimatorController& a_Controller);

    void BeginPose();
    /// Blends the samples and adds the result on top of the pose so far.
    void AddLayer(std::span<const ClipSample> a_Samples);
    void ApplyPose() const;

private:
    struct LocalPose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale = Vector3::ONE;
    };

    /// A weighted mean of offsets, in which weight that no clip claims stands for no offset.
    struct Mix {
        LocalPose offset;

        void Add(const LocalPose& a_Offset, float a_Weight);
    };

    struct Bone {
        Ref<Transform> transform;
        LocalPose rest;
        LocalPose pose{};
        Mix mix{};
    };

    struct Link {
        const BoneTrack* track = nullptr;
        size_t bone = 0;
    };

    size_t Bind(Transform& a_Transform);

    std::vector<Bone> m_Bones;
    std::unordered_map<const AnimationClip*, std::vector<Link>> m_Links;
};

} // namespace engine
