#pragma once

#include "engine/math/quaternion.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class SceneObject;
class Transform;

/// A recipe for an object tree. Every copy is built afresh, so references inside it are right by
/// construction. Cheap to copy; the default is no template.
class Template {
public:
    /// Fills in a dormant, empty root. A recipe that outlives the scene must capture objects by `Ref`.
    using Recipe = std::function<void(SceneObject& a_Root)>;

    Template() = default;

    /// The tag is given to each root, and can be asked for without building one.
    Template(std::string a_Name, Recipe a_Recipe, std::string a_Tag = "Untagged");

    explicit operator bool() const { return m_Data != nullptr; }
    bool operator==(const Template&) const = default;

    /// These throw std::logic_error when there is no template.
    const std::string& Name() const { return GetData().name; }
    const std::string& Tag() const { return GetData().tag; }

private:
    friend class Lifecycle;

    struct Data {
        std::string name;
        std::string tag;
        Recipe recipe;
    };

    const Data& GetData() const;

    std::shared_ptr<const Data> m_Data;
};

/// Builds and wakes a copy named after the template with "(Clone)" appended. It is a root of the active
/// scene or a child of `a_Parent`, and has the recipe's pose as its local pose.
SceneObject& Instantiate(const Template& a_Template, Transform* a_Parent = nullptr);

/// The same at a world pose, which the copy has before it wakes.
SceneObject& Instantiate(const Template& a_Template, Vector3 a_Position, Quaternion a_Rotation,
                         Transform* a_Parent = nullptr);

} // namespace engine
