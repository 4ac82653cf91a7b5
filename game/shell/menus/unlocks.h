#pragma once

#include "framework/persistence/preferences/local_player_prefs.h"
#include "game/shell/progress/progress_flags.h"
#include "game/shell/progress/save_system.h"

namespace Corvel {

// Whether the save holds any of the flags. A missing key holds none.

inline bool IsUnlocked(HubFlags a_Hub)
{
    return HasAny(HubFlags(QNT::LocalPlayerPrefs::GetInt(SaveSystem::UNLOCKED_HUBS_STATE)), a_Hub);
}

inline bool IsUnlocked(MinigameFlags a_Minigame)
{
    return HasAny(MinigameFlags(QNT::LocalPlayerPrefs::GetInt(SaveSystem::UNLOCKED_MINIGAMES_STATE)), a_Minigame);
}

} // namespace Corvel
