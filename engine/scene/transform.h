#pragma once

#include "engine/core/object.h"
#include "engine/math/matrix.h"

#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

/// A scene object's pose and its place in the hierarchy. A pose that is not finite is refused with
/// a logged error, so one bad number cannot spread through the scene.
class Transform : public Object {
public:
    SceneObject& GetObject() const { return m_Object; }

    Vector3 LocalPosition() const { return m_LocalPosition; }
    Quaternion LocalRotation() const { return m_LocalRotation; }
    Vector3 LocalEulerAngles() const { return m_LocalRotation.EulerAngles(); }
    Vector3 LocalScale() const { return m_LocalScale; }
    void SetLocalPosition(Vector3 a_Position);
    void SetLocalRotation(Quaternion a_Rotation);
    void SetLocalEulerAngles(Vector3 a_Angles) { SetLocalRotation(Quaternion::Euler(a_Angles)); }
    void SetLocalScale(Vector3 a_Scale);

    Vector3 Position() const { return m_Parent ? LocalToWorld().Translation() : m_LocalPosition; }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }

    /// The product of the local scales; exact unless a rotated child has an unevenly scaled parent.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 a_Position);
    void SetRotation(Quaternion a_Rotation);
    void SetEulerAngles(Vector3 a_Angles) { SetRotation(Quaternion::Euler(a_Angles)); }
    void SetPositionAndRotation(Vector3 a_Position, Quaternion a_Rotation);

    Vector3 Right() const { return Rotation() * Vector3::RIGHT; }
    Vector3 Up() const { return Rotation() * Vector3::UP; }
    Vector3 Forward() const { return Rotation() * Vector3::FORWARD; }

    /// Along the world's axes.
    void Translate(Vector3 a_Offset) { SetPosition(Position() + a_Offset); }

    /// By Euler angles about the object's own axes.
    void Rotate(Vector3 a_Angles) { SetLocalRotation(m_LocalRotation * Quaternion::Euler(a_Angles)); }

    /// Keeps the rotation when the target is the object's own position.
    void LookAt(Vector3 a_Target, Vector3 a_Up = Vector3::UP);

    const Matrix4& LocalToWorld() const;
    Matrix4 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector3 TransformPoint(Vector3 a_Local) const { return LocalToWorld().TransformPoint(a_Local); }
    Vector3 InverseTransformPoint(Vector3 a_World) const { return WorldToLocal().TransformPoint(a_World); }
    Vector3 TransformDirection(Vector3 a_Local) const { return Rotation() * a_Local; }
    Vector3 InverseTransformDirection(Vector3 a_World) const { return Rotation().Inverse() * a_World; }

    /// Differs from an earlier answer whenever the world pose may have changed since.
    std::uint32_t Version() const;

    Transform* Parent() const { return m_Parent; }
    Transform& Root();

    /// Null makes the object a root of its scene. A parent in another scene moves it there.
    void SetParent(Transform* a_Parent, bool a_KeepWorldPose = true);

    /// True for the object itself too.
    bool IsChildOf(const Transform& a_Ancestor) const;

    /// Walk a copy if the walk may reparent them.
    const std::vector<Transform*>& Children() const { return m_Children; }

    /// The first descendant of that name, depth first; null when there is none.
    Transform* Find(std::string_view a_Name) const;

    std::string Describe() const override;

private:
    friend class SceneObject;
    friend class Lifecycle;

    explicit Transform(SceneObject& a_Object) : m_Object(a_Object) {}

    bool Accepts(bool a_IsFinite) const;
    void MarkMoved();
    void Refresh() const;

    Transform* m_Parent = nullptr;
    Vector3 m_LocalPosition;
    mutable bool m_Moved = true;
    Quaternion m_LocalRotation;
    Vector3 m_LocalScale = Vector3::ONE;
    mutable std::uint32_t m_Version = 0;
    std::vector<Transform*> m_Children;
    SceneObject& m_Object;
    mutable Quaternion m_WorldRotation;
    mutable Matrix4 m_LocalToWorld;
};

} // namespace engine
