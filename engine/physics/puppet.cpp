/*
 * Makes rigid bodies follow animated bones and then poses the bones after the bodies. Each late
 * frame records the animation in the links before overwriting it with the bodies' rotations. The
 * fixed steps steer towards that record, by velocity for the pin and by joint springs for the
 * muscles. The next frame puts the recorded local pose back for the animator to start from. Links
 * and muscles share their indices.
 */
#include "engine/physics/puppet.h"

#include "engine/core/time.h"
#include "engine/physics/internal/muscle_joint.h"

namespace engine {

/// What the animation last asked of a muscle. Poses are in the puppet's space, so they follow a teleport.
struct Puppet::Link {
    Vector3 position;
    Quaternion rotation;
    Vector3 targetLocalPosition;
    Quaternion targetLocalRotation;
    std::unique_ptr<MuscleJoint> joint;
};

Puppet::Puppet() = default;

Puppet::~Puppet() = default;

void Puppet::OnEnabled()
{
    // The first time it is enabled is not a return, so the behaviours are not called.
    if (m_WasDisabled)
        std::ranges::for_each(EnabledBehaviours(), &PuppetBehaviour::OnPuppetReactivated);
}

void Puppet::OnDisabled()
{
    // This destroys the joints, and the empty list makes the next fixed step read the animation
    // afresh.
    m_Links.clear();
    m_WasDisabled = true;
}

std::vector<PuppetBehaviour*> Puppet::EnabledBehaviours() const
{
    const Transform* parent = GetTransform().Parent();
    // The search starts at the parent, so it also finds behaviours on the puppet's siblings.
    auto behaviours = (parent ? parent->GetObject() : GetObject()).GetComponentsInChildren<PuppetBehaviour>();
    std::erase_if(behaviours, std::not_fn(&Component::IsActiveAndEnabled));
    return behaviours;
}

void Puppet::ReadAnimation()
{
    // Links that exist already keep their joints.
    m_Links.resize(m_Muscles.size());
    const Matrix4 toPuppet = GetTransform().WorldToLocal();
    for (std::size_t i = 0; i < m_Muscles.size(); ++i) {
        const Transform& target = *m_Muscles[i].target;
        Link& link = m_Links[i];
        link.position = toPuppet.TransformPoint(target.Position());
        link.rotation = GetTransform().Rotation().Inverse() * target.Rotation();
        link.targetLocalPosition = target.LocalPosition();
        link.targetLocalRotation = target.LocalRotation();
    }
}

void Puppet::OnFixedStep()
{
    if (m_Links.empty())
        ReadAnimation();
    for (std::size_t i = 0; i < m_Links.size(); ++i) {
        if (m_PinWeight > 0)
            Pin(m_Muscles[i], m_Links[i]);
        if (m_Muscles[i].parent >= 0)
            Flex(m_Muscles[i], m_Links[i]);
    }
}

void Puppet::Pin(const Muscle& a_Muscle, const Link& a_Link) const
{
    // Half of the way in each step: the whole of it would fight the joints and tremble.
    constexpr float RATE = 0.5f / Time::FIXED_DELTA;
    RigidBody& body = *a_Muscle.body;
    // A body 0.1 short of its target gets a velocity that covers 0.05 in the step.
    const Vector3 offset = GetTransform().TransformPoint(a_Link.position) - body.GetTransform().Position();
    const Quaternion turn = GetTransform().Rotation() * a_Link.rotation * body.GetTransform().Rotation().Inverse();
    // For small turns, twice the vector part is nearly the angle: 0.2 radians give 2 * sin(0.1),
    // about 0.1997. The sign of w picks the shorter way round.
    const Vector3 radians = Vector3{turn.x, turn.y, turn.z} * (2 * Sign(turn.w));
    body.SetVelocity(Lerp(body.Velocity(), offset * RATE, m_PinWeight));
    body.SetAngularVelocity(Lerp(body.AngularVelocity(), radians * RATE, m_PinWeight));
}

void Puppet::Flex(const Muscle& a_Muscle, Link& a_Link) const
{
    const Link& parentLink = m_Links.at(std::size_t(a_Muscle.parent));
    // A joint drops out when one of its bodies leaves the simulation, and is then built anew.
    if (!a_Link.joint || !a_Link.joint->IsAttached()) {
        BodyProxy* parent = m_Muscles[std::size_t(a_Muscle.parent)].body->Proxy();
        BodyProxy* child = a_Muscle.body->Proxy();
        // Until both bodies are in the simulation the muscle stays slack, and each fixed step
        // tries again.
        if (!parent || !child || !parent->IsInSimulation() || !child->IsInSimulation())
            return;
        // The pivot comes from the animated pose, not from where the bodies are, so a joint built
        // in mid-fall still has the right bone length.
        const Vector3 pivot = parentLink.rotation.Inverse() * (a_Link.position - parentLink.position);
        a_Link.joint = std::make_unique<MuscleJoint>(*parent, *child, pivot, a_Muscle.maxDeviation);
    }
    a_Link.joint->Drive(parentLink.rotation.Inverse() * a_Link.rotation,
                        a_Muscle.strength * std::max(m_MuscleWeight, 0.0f));
}

void Puppet::OnFrame()
{
    // An animator leaves alone the bones that it has no tracks for; they must not keep the ragdoll's pose.
    for (std::size_t i = 0; i < m_Links.size(); ++i) {
        m_Muscles[i].target->SetLocalPosition(m_Links[i].targetLocalPosition);
        m_Muscles[i].target->SetLocalRotation(m_Links[i].targetLocalRotation);
    }
}

void Puppet::OnLateFrame()
{
    if (m_Muscles.empty())
        return;
    // This has to come before the targets are changed, or the links would record the ragdoll's own
    // pose as the animation.
    ReadAnimation();

    // Only rotations are taken over, so the skin does not stretch when a joint does.
    for (const Muscle& muscle : m_Muscles)
        muscle.target->SetRotation(muscle.body->GetTransform().Rotation());
    for (PuppetBehaviour* behaviour : EnabledBehaviours())
        Guarded(behaviour, [&] { behaviour->OnPuppetLateFrame(*this); });
    // The first bone alone also takes its position, which carries the whole skeleton to where the
    // ragdoll lies.
    m_Muscles.front().target->SetPosition(m_Muscles.front().body->GetTransform().Position());
}

} // namespace engine
