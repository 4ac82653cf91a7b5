/*
 * Gives the throwing games solid ground, the sounds of a thrown body, a flick whose force follows
 * the frame rate, and a seated Corvel. The sounds and the flick each put a component on the thrown
 * object, which then does its work without further calls.
 */
#include "content/scenes/minigames/throwing.h"

#include "content/characters/characters.h"
#include "content/characters/corvel_clips.h"
#include "content/kit/late_step.h"
#include "content/sound/soundscape.h"
#include "engine/core/time.h"
#include "engine/physics/contacts.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigid_body.h"
#include "game/minigames/throwable/throwable.h"

using namespace engine;

namespace content {
namespace {

class ThrowSounds : public Component, public ICollisionListener {
    static constexpr float AUDIBLE_SPEED = 1.5f, LOUDEST_SPEED = 12;

    void OnComponentCreated() override { m_Body = RequireComponent<RigidBody>(); }

    // The mark is cleared only once the body is both free and moving, because the exchange stands
    // last in the condition. A body that was never kinematic makes no whoosh.
    void OnFrame() override
    {
        // The throw shows in the velocity only after a fixed step, which not every frame has.
        if (m_Body->IsKinematic())
            m_IsInHand = true;
        else if (m_Body->Velocity() != Vector3::ZERO && std::exchange(m_IsInHand, false))
            Play(Effect::Whoosh, m_Body->Velocity().Length());
    }

    void OnCollisionEnter(const Collision& a_Collision) override
    {
        // Only the speed along the normal counts, so a body that slides over the ground stays
        // quiet.
        Play(Effect::Thud, std::abs(Dot(a_Collision.relativeVelocity, a_Collision.normal)));
    }

    static void Play(Effect a_Effect, float a_Speed)
    {
        // A speed of 6 gives 0.65, halfway from 0.3 to 1.
        if (a_Speed > AUDIBLE_SPEED)
            PlayEffect(a_Effect, Lerp(0.3f, 1, a_Speed / LOUDEST_SPEED));
    }

    Ref<RigidBody> m_Body;
    bool m_IsInHand = false;
};

} // namespace

SceneObject& AddSolidGround(const Shore& a_Shore, Rect a_Area)
{
    SceneObject& ground = a_Shore.root->AddChild("Solid Ground");
    auto& collider = ground.AddComponent<MeshCollider>();
    collider.SetMesh(a_Shore.terrain->MeshWithin(a_Area));
    collider.m_Friction = 1;
    return ground;
}

void AddThrowSounds(SceneObject& a_Thrown) { a_Thrown.AddComponent<ThrowSounds>(); }

void TuneFlick(Corvel::Throwable& a_Throwable, float a_StrengthCap, float a_Scale)
{
    const float forceAt60Hz = 11000 * a_Scale;
    a_Throwable.m_ThrowStrengthCap = a_StrengthCap;
    a_Throwable.m_FlickLengthInFrames = 8;
    a_Throwable.m_DragReleaseForceMultiplier = forceAt60Hz;

    // A flick is measured over a number of frames, and faster frames see less of it. Slower ones see all of it.
    a_Throwable.GetObject().AddComponent<LateStep>([&force = a_Throwable.m_DragReleaseForceMultiplier, forceAt60Hz] {
        // A frame half as long as FIXED_DELTA gives 2: at a scale of 1 the force then heads for
        // 22000, and the first step takes it from 11000 to 13750. The floor of 1 leaves slow
        // frames at the base force, and the 0.001 prevents a division by zero.
        const float shortfall = Clamp(Time::FIXED_DELTA / std::max(Time::UnscaledDelta(), 0.001f), 1, 6);
        force = Lerp(force, forceAt60Hz * shortfall, 0.25f);
    });
}

void AddSeatedCorvel(SceneBuilder& a_Scene, Vector3 a_Position, float a_Yaw)
{
    AddCorvel(a_Scene.Add("Corvel", a_Position, Quaternion::Euler(0, a_Yaw, 0)), ControllerOf(CorvelSitting()));
}

} // namespace content
