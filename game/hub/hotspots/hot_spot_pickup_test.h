#pragma once

#include "game/hub/hotspots/hot_spot.h"

namespace Corvel {

/// A hotspot for trying interactions out: it sits the boy down for three seconds.
class HotSpotPickupTest : public HotSpot {
private:
    void InteractAction(CorvelCharacter& a_Character) override;
    void StopInteraction() override;
    bool OnMessage(const engine::Message& a_Message) override;

    engine::Ref<CorvelCharacter> m_characterReference;
};

} // namespace Corvel
