#pragma once

#include "game/minigames/feeding/feeding_pelican.h"

namespace Corvel {

/// Beside a fish's body and its `FeedingFish`: a fish is thrown at the bird it was aimed at. A flick that heads near
/// enough to one is turned, as it leaves the hand, into a lob that comes down on his bill, and near an open bill the
/// fish is drawn in. A throw aimed by eye then reaches the bird it was meant for, by pointer, keys or stick alike; a
/// shut bill still eats nothing, and a throw between the birds or a fish merely let go falls on the sand.
class HungryBills : public engine::Component {
public:
    std::vector<engine::Ref<FeedingPelican>> m_Pelicans;
    /// Degrees, seen from above, between a throw's heading and a bill that still count as aimed at it.
    float m_AimCone = 0;
    /// A fish slower than this as it leaves the hand was let go, not thrown, and is left alone.
    float m_LeastSpeed = 0;
    /// Degrees above the level at which the lob sets off.
    float m_LobAngle = 0;
    /// How near an open bill, in world units, a fish heading towards it is drawn in.
    float m_Reach = 0;
    /// How briskly the drawn fish turns towards the bill, a second.
    float m_Pull = 0;

private:
    void OnComponentCreated() override;
    void OnFrame() override;
    void Aim(engine::Vector3 a_Velocity);
    void DrawIn(engine::Vector3 a_Velocity);

    engine::Ref<engine::RigidBody> m_Body;
    engine::Ref<FeedingFish> m_Fish;
    bool m_IsInHand = false;
};

} // namespace Corvel
