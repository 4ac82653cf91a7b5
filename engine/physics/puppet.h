#pragma once

#include "engine/physics/rigid_body.h"

namespace engine {

class MuscleJoint;
class Puppet;

/// One physical bone of a puppet, and the animated bone that it follows and stands in for.
struct Muscle {
    /// Its object has the target's pose at first, and lies below the parent muscle's.
    Ref<RigidBody> body;
    Ref<Transform> target;

    /// An earlier muscle; only the first has none.
    int parent = -1;

    /// Newton metres for each radian away from the animation, at a muscle weight of 1.
    float strength = 20;

    /// How far the bone can be forced from the animation, in degrees.
    float maxDeviation = 60;
};

/// Something that a puppet does, anywhere below the puppet's parent. Only enabled ones are called.
class PuppetBehaviour : public Component {
public:
    /// After the puppet's own late step, when the first muscle's target is still where the animation put it.
    virtual void OnPuppetLateFrame(Puppet& a_Puppet) = 0;

    /// When the puppet is enabled again after having been disabled.
    virtual void OnPuppetReactivated() {}
};

/// An active ragdoll: rigid bodies on joints that try to follow an animated skeleton, which is then
/// drawn in the pose that they reached.
class Puppet : public BuiltInComponent {
public:
    std::vector<Muscle> m_Muscles;

    /// 1 holds every bone on its target in the world; 0 leaves the body to forces and contacts.
    float m_PinWeight = 1;

    /// Scales the strength with which each bone holds its animated angle to its parent.
    float m_MuscleWeight = 1;

    Puppet();
    ~Puppet() override;

private:
    struct Link;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFixedStep() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void ReadAnimation();
    void Pin(const Muscle& a_Muscle, const Link& a_Link) const;
    void Flex(const Muscle& a_Muscle, Link& a_Link) const;
    std::vector<PuppetBehaviour*> EnabledBehaviours() const;

    std::vector<Link> m_Links;
    bool m_WasDisabled = false;
};

} // namespace engine
