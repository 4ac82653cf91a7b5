#pragma once

#include "engine/physics/puppet.h"

namespace Corvel::Minigames::SandSurfing {

/// Lets a character's root travel with its ragdoll, which lies below that root and so stays where it is.
class BehaviourUpdatePosition : public engine::PuppetBehaviour {
public:
    engine::Ref<engine::Transform> m_RootParent;

private:
    void OnPuppetLateFrame(engine::Puppet& a_Puppet) override
    {
        const engine::Muscle& first = a_Puppet.m_Muscles.front();
        engine::Transform& bone = first.body->GetTransform();
        const engine::Vector3 drift = bone.Position() - first.target->Position();
        bone.Translate(-drift);
        m_RootParent->Translate(drift);
    }
};

} // namespace Corvel::Minigames::SandSurfing
