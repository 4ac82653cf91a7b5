#pragma once

#include "content/kit/shape.h"

#include <string>

namespace engine {
class SceneObject;
class SkinnedMeshRenderer;
class Transform;
} // namespace engine

namespace content {

/// A skeleton as placed in a scene.
struct Rig {
    std::vector<engine::Transform*> bones;
    engine::SkinnedMeshRenderer* renderer = nullptr;

    engine::Transform& Bone(int a_Bone) const { return *bones.at(size_t(a_Bone)); }
};

/// Named joints, numbered in the order given. At rest every bone has the model's own axes (x right, y up,
/// z forward), so a pitch means the same for all of them. "LeftHand" and "RightHand" are twins.
class Skeleton {
public:
    static constexpr int NO_PARENT = -1;

    struct Bone {
        std::string name;
        int parent = NO_PARENT;   ///< An earlier bone.
        engine::Vector3 position; ///< In the model's space.
    };

    Skeleton(std::initializer_list<Bone> a_Bones) : m_Bones(a_Bones) {}
    explicit Skeleton(std::vector<Bone> a_Bones) : m_Bones(std::move(a_Bones)) {}

    int Count() const { return int(m_Bones.size()); }
    const Bone& operator[](int a_Bone) const { return m_Bones.at(size_t(a_Bone)); }

    /// Where a bone rests in its parent's space.
    engine::Vector3 Offset(int a_Bone) const;

    /// The same bone on the other side, or the bone itself.
    int Twin(int a_Bone) const;

    /// The shape together with its mirror image, which follows the twin bones.
    Shape BothSides(const Shape& a_Side) const;

    /// A skinned mesh from a shape that was modelled around the resting skeleton.
    std::shared_ptr<engine::Mesh> Dress(const Shape& a_Shape) const;

    /// Adds the bones, and a renderer of the dressed mesh, below an object.
    Rig AddTo(engine::SceneObject& a_Root, std::shared_ptr<engine::Mesh> a_Mesh) const;

private:
    std::vector<Bone> m_Bones;
};

} // namespace content
