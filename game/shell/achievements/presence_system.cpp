/*
 * Reports the player's current activity to GamePresenceManager by number, and keeps the current
 * and the previous activity so that one step back is possible. The minigame overload and
 * SetToLastPressence both end in UpdatePresence(PresenceID), the one place that changes that pair.
 * The first update also hands over the table of options, before any activity is reported.
 */
#include "game/shell/achievements/presence_system.h"

#include "framework/console_managers/presence/game_presence_manager.h"

namespace Corvel {

using namespace engine;
using namespace QNT::ConsoleManagers;
using enum PresenceSystem::PresenceID;

namespace {

constexpr std::pair<MinigameFlags, PresenceID> MINIGAME_ROWS[] = {
    {MinigameFlags::Cockles, COCKLES}, {MinigameFlags::Fetch, FETCH},       {MinigameFlags::Eternal, ETERNAL},
    {MinigameFlags::Feeding, FEEDING}, {MinigameFlags::Swimming, SWIMMING}, {MinigameFlags::Sanctuary, SANCTUARY},
    {MinigameFlags::Drawing, DRAWING}, {MinigameFlags::Dunes, DUNES},       {MinigameFlags::Sailors, SAILORS},
};

struct PresenceState {
    // Rows are found by their number, not by their place: HUBS stands second here, but its number
    // is 10.
    const std::vector<PresenceOption> m_PresenceOptions = {
        {int(MAIN_MENU), "MainMenu", "At Main Menu"},
        {int(HUBS), "Hubs", "Strolling the beach"},
        {int(COCKLES), "Cockles", "Finding Crustaceans"},
        {int(FETCH), "Fetch", "Playing with Ombry"},
        {int(ETERNAL), "Eternal", "Soaring"},
        {int(FEEDING), "Feeding", "Feeding Pelicans"},
        {int(SWIMMING), "Swimming", "Taking a quick dip"},
        {int(SANCTUARY), "Sanctuary", "Swooping and swerving"},
        {int(DRAWING), "Drawing", "Doodling in the sand"},
        {int(DUNES), "Dunes", "Sand surfing"},
        {int(SAILORS), "Sailors", "Being a hero"},
    };
    bool m_HasRegisteredOptions = false;
    PresenceID m_lastPresenceOptionID = HUBS;
    PresenceID m_curPresenceOptionID = HUBS;
};

} // namespace

void PresenceSystem::UpdatePresence(PresenceID a_ID)
{
    PresenceState& state = PerRun<PresenceState>();
    // On the first update the current row is set ahead of the exchange below, so the previous row
    // becomes a_ID too, not the HUBS default. After that, MAIN_MENU followed by FETCH leaves FETCH
    // current and MAIN_MENU previous.
    if (!std::exchange(state.m_HasRegisteredOptions, true)) {
        state.m_curPresenceOptionID = a_ID;
        GamePresenceManager::Instance()->SetPresenceOptions(state.m_PresenceOptions);
    }
    state.m_lastPresenceOptionID = std::exchange(state.m_curPresenceOptionID, a_ID);
    GamePresenceManager::Instance()->UpdatePresence(int(a_ID));
}

void PresenceSystem::UpdatePresence(MinigameFlags a_Minigame)
{
    // Flags are compared whole, so a combination of two minigames matches no row, and the current
    // and previous rows stay as they were.
    for (const auto& [minigame, row] : MINIGAME_ROWS) {
        if (minigame == a_Minigame)
            return UpdatePresence(row);
    }
    Log::Warning("Minigame not found presence manager");
}

// The row is passed by value, so it survives the overwriting of m_lastPresenceOptionID during the
// update.
void PresenceSystem::SetToLastPressence() { UpdatePresence(PerRun<PresenceState>().m_lastPresenceOptionID); }

const PresenceOption* PresenceSystem::GetPresenceOptionData(PresenceID a_ID)
{
    const std::vector<PresenceOption>& rows = PerRun<PresenceState>().m_PresenceOptions;
    const auto row = std::ranges::find(rows, int(a_ID), &PresenceOption::m_PresenceUniqueID);
    return row == rows.end() ? nullptr : &*row;
}

} // namespace Corvel
