/*
 * Keeps the local pose as the source and derives the world pose from it on demand. The local
 * setters check a value, store it and mark the subtree as moved; the next reader refreshes the
 * cached matrix and rotation, ancestors first. World-space setters convert their values through
 * the parent and end in the same local setters.
 */
#include "engine/scene/transform.h"

#include "engine/scene/internal/lifecycle.h"

namespace engine {

bool Transform::Accepts(bool a_IsFinite) const
{
    if (!a_IsFinite) [[unlikely]]
        Log::Error(fmt::format("Refused a pose that is not finite for {}.", m_Object.Describe()), this);
    return a_IsFinite;
}

void Transform::MarkMoved()
{
    // A moved transform's descendants are all marked already: none refreshes before its ancestors.
    if (std::exchange(m_Moved, true))
        return;
    for (Transform* child : m_Children)
        child->MarkMoved();
}

void Transform::Refresh() const
{
    if (!m_Moved)
        return;
    m_LocalToWorld = Matrix4::TRS(m_LocalPosition, m_LocalRotation, m_LocalScale);
    m_WorldRotation = m_LocalRotation;
    if (m_Parent) {
        // This call refreshes the parent first, which is what makes the direct read of its
        // m_WorldRotation below current.
        m_LocalToWorld = m_Parent->LocalToWorld() * m_LocalToWorld;
        m_WorldRotation = m_Parent->m_WorldRotation * m_LocalRotation;
    }
    m_Moved = false;
    // Counts refreshes, not moves: three setter calls followed by one Version() raise it by 1.
    ++m_Version;
}

const Matrix4& Transform::LocalToWorld() const
{
    Refresh();
    return m_LocalToWorld;
}

std::uint32_t Transform::Version() const
{
    Refresh();
    return m_Version;
}

Quaternion Transform::Rotation() const
{
    // A root's local rotation is its world rotation, so no refresh is needed.
    if (!m_Parent)
        return m_LocalRotation;
    Refresh();
    return m_WorldRotation;
}

Vector3 Transform::WorldScale() const { return m_Parent ? Scale(m_Parent->WorldScale(), m_LocalScale) : m_LocalScale; }

void Transform::SetLocalPosition(Vector3 a_Position)
{
    if (Accepts(a_Position.IsFinite())) {
        m_LocalPosition = a_Position;
        MarkMoved();
    }
}

void Transform::SetLocalRotation(Quaternion a_Rotation)
{
    if (Accepts(a_Rotation.IsFinite())) {
        m_LocalRotation = a_Rotation.Normalised();
        MarkMoved();
    }
}

void Transform::SetLocalScale(Vector3 a_Scale)
{
    if (Accepts(a_Scale.IsFinite())) {
        m_LocalScale = a_Scale;
        MarkMoved();
    }
}

void Transform::SetPosition(Vector3 a_Position)
{
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(a_Position) : a_Position);
}

void Transform::SetRotation(Quaternion a_Rotation)
{
    // Takes the parent's turn off the wanted one: 120 degrees under a parent turned 90 about the
    // same axis leaves 30.
    SetLocalRotation(m_Parent ? m_Parent->Rotation().Inverse() * a_Rotation : a_Rotation);
}

void Transform::SetPositionAndRotation(Vector3 a_Position, Quaternion a_Rotation)
{
    SetPosition(a_Position);
    SetRotation(a_Rotation);
}

void Transform::LookAt(Vector3 a_Target, Vector3 a_Up)
{
    if (const Vector3 forward = (a_Target - Position()).Normalised(); forward != Vector3::ZERO)
        SetRotation(Quaternion::LookRotation(forward, a_Up));
}

Transform& Transform::Root() { return m_Parent ? m_Parent->Root() : *this; }

bool Transform::IsChildOf(const Transform& a_Ancestor) const
{
    return this == &a_Ancestor || (m_Parent && m_Parent->IsChildOf(a_Ancestor));
}

void Transform::SetParent(Transform* a_Parent, bool a_KeepWorldPose)
{
    if (a_Parent == m_Parent || !IsAlive())
        return;
    // IsChildOf() is true for the object itself, so this refuses both itself and its descendants
    // as parent. A loop would leave Root() and WorldScale() recursing without end.
    if (a_Parent && (!a_Parent->IsAlive() || a_Parent->IsChildOf(*this))) {
        Log::Error(fmt::format("{} cannot become a child of {}.", m_Object.Describe(), a_Parent->m_Object.Describe()));
        return;
    }
    // The world pose has to be read while the old parent is still in place, as these getters work
    // through m_Parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    Vector3 scale = WorldScale();
    Lifecycle::Reparent(m_Object, a_Parent, m_Object.GetScene());
    if (a_KeepWorldPose) {
        const Vector3 parentScale = a_Parent ? a_Parent->WorldScale() : Vector3::ONE;
        // A world scale of 6 under a parent scale of 2 becomes a local 3. An axis that the parent
        // flattens to 0 keeps its local scale, since dividing would give a value that
        // SetLocalScale() refuses.
        for (int axis = 0; axis < 3; ++axis)
            scale[axis] = parentScale[axis] == 0 ? m_LocalScale[axis] : scale[axis] / parentScale[axis];
        SetPositionAndRotation(position, rotation);
        SetLocalScale(scale);
    }
    Lifecycle::RefreshActivity(m_Object);
}

Transform* Transform::Find(std::string_view a_Name) const
{
    for (Transform* child : m_Children) {
        // A child's whole subtree is searched before its next sibling, and the starting
        // transform's own name is not compared.
        if (Transform* found = child->m_Object.Name() == a_Name ? child : child->Find(a_Name))
            return found;
    }
    return nullptr;
}

std::string Transform::Describe() const { return "the transform of " + m_Object.Describe(); }

} // namespace engine
