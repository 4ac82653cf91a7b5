/*
 * Stops and seats the character, then schedules a message to itself; when that arrives,
 * StopInteraction undoes both and fires the stored callback.
 */
#include "game/hub/hotspots/hot_spot_pickup_test.h"

#include "game/hub/walking/corvel_character.h"

using namespace engine;

namespace Corvel {

void HotSpotPickupTest::InteractAction(CorvelCharacter& a_Character)
{
    constexpr float SITTING_SECONDS = 3;
    Log::Message("1");
    m_characterReference = a_Character;
    a_Character.StopMovement();
    a_Character.Animator()->SetBool("Sitting", true);
    // The name must match the one tested in OnMessage, or the character would stay seated.
    Invoke("StopInteraction", SITTING_SECONDS);
}

bool HotSpotPickupTest::OnMessage(const Message& a_Message)
{
    if (a_Message.name != "StopInteraction")
        return false;
    StopInteraction();
    return true;
}

void HotSpotPickupTest::StopInteraction()
{
    Log::Message("2");
    m_characterReference->Animator()->SetBool("Sitting", false);
    m_characterReference->EnableMovement();
    FireCallback();
}

} // namespace Corvel
