/*
 * Bends a thrown fish's flight towards a pelican. While the body is kinematic the fish counts as
 * in hand; the first velocity after that is handed to `Aim`, once per throw, which may replace it
 * with a lob. From then on `DrawIn` steers the fish towards an open bill within reach, as long as
 * it is edible and has not touched sand.
 */
#include "game/minigames/feeding/hungry_bills.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"

using namespace engine;

namespace Corvel {
namespace {

Vector3 BillOf(const FeedingPelican& a_Pelican)
{
    // The point lies in the pelican's own space, so it rises as he grows.
    return Lerp(a_Pelican.m_CatchLocator->Position(), a_Pelican.GetTransform().TransformPoint({0, 1, 0.1f}), 0.5f);
}

} // namespace

void HungryBills::OnComponentCreated()
{
    m_Body = RequireComponent<RigidBody>();
    m_Fish = RequireComponent<FeedingFish>();
}

void HungryBills::OnFrame()
{
    // The throw shows in the velocity only after a fixed step, which not every frame has.
    if (m_Body->IsKinematic()) {
        m_IsInHand = true;
        return;
    }
    const Vector3 velocity = m_Body->Velocity();
    // The flag is cleared only when there is a velocity, so a frame before the first fixed step
    // does not use up the aim.
    if (velocity != Vector3::ZERO && std::exchange(m_IsInHand, false))
        Aim(velocity);
    if (m_Fish->IsEdible() && !m_Fish->HasHitSand())
        DrawIn(velocity);
}

void HungryBills::Aim(Vector3 a_Velocity)
{
    const Vector3 at = GetTransform().Position();
    const Vector3 heading = a_Velocity.WithY(0);
    if (a_Velocity.Length() < m_LeastSpeed || heading.Length() < 0.1f)
        return;
    const FeedingPelican* target = nullptr;
    // Starting from the cone's width makes it the limit: with a cone of 20, bills 25 and 12
    // degrees off leave only the second.
    float nearest = m_AimCone;
    for (const Ref<FeedingPelican>& pelican : m_Pelicans) {
        const float off = pelican ? Angle(heading, (BillOf(*pelican) - at).WithY(0)) : 180;
        if (off < nearest) {
            nearest = off;
            target = pelican.Get();
        }
    }
    if (!target)
        return;

    // The speed at which a body set off at the lob's angle comes down on the bill.
    const float lob = m_LobAngle * DEG_TO_RAD;
    const Vector3 way = BillOf(*target) - at;
    const float distance = way.WithY(0).Length(), rise = way.y;
    // How far a straight line at the lob's angle would pass above the bill. At zero or less, no
    // speed brings the fish up to it.
    const float lift = distance * std::tan(lob) - rise;
    if (distance < 0.5f || lift <= 0)
        return;
    const float gravity = -Physics::GRAVITY.y;
    // Gravity has to pull the fish down by `lift` over the distance. At 45 degrees, with a gravity
    // of 10, a distance of 4 and a rise of 1, `lift` is 3 and the speed about 7.3.
    const float speed = std::sqrt(gravity * distance * distance / (2 * std::cos(lob) * std::cos(lob) * lift));
    m_Body->SetVelocity(way.WithY(0).Normalised() * (speed * std::cos(lob)) + Vector3::UP * (speed * std::sin(lob)));
}

void HungryBills::DrawIn(Vector3 a_Velocity)
{
    const Vector3 at = GetTransform().Position();
    for (const Ref<FeedingPelican>& pelican : m_Pelicans) {
        if (!pelican || !pelican->IsBeakOpen())
            continue;
        const Vector3 way = BillOf(*pelican) - at;
        // A fish that is moving away or sideways is not pulled back.
        if (way.Length() > m_Reach || Dot(way, a_Velocity) <= 0)
            continue;
        // A pull of 5 over a frame of 0.02 seconds turns the velocity a tenth of the way. The cap
        // at 1 keeps a long frame from overshooting.
        m_Body->SetVelocity(
            Lerp(a_Velocity, way.Normalised() * a_Velocity.Length(), std::min(1.0f, m_Pull * Time::Delta())));
        return;
    }
}

} // namespace Corvel
