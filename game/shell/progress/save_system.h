#pragma once

#include "engine/core/delegate.h"
#include "game/shell/progress/progress_flags.h"

#include <string>

namespace Corvel {

/// Owns the progress keys of `QNT::LocalPlayerPrefs`. Every write saves the store at once.
class SaveSystem {
public:
    /// The scene name of the hub that was last reached.
    static constexpr const char* CURRENT_HUB_NAME = "current_hub_name";
    static constexpr const char* UNLOCKED_HUBS_STATE = "unlocked_hubs_state";
    static constexpr const char* UNLOCKED_MINIGAMES_STATE = "unlocked_minigames_state";
    static constexpr const char* REMEMBER_UNLOCKED_STATE = "remember_unlocked_state";
    /// 1 once the main menu has shown that the remember screen is unlocked.
    static constexpr const char* PREVIOUS_REMEMBER_UNLOCKED_STATE = "previous_remember_unlocked_state";
    static constexpr const char* MINIGAMES_PLAYED_FROM_REMEMBER = "minigames_played_from_remember";
    static constexpr const char* SWIMMING_LOCATIONS_VISITED = "swimming_locations_visited";

    static void SetCurrentHub(const std::string& a_SceneName);
    static void ResetCurrentHub();
    static void SetRememberUnlocked(bool a_Unlocked);
    static void SetPreviousRememberUnlocked(bool a_Unlocked);
    static void LockAllHubs();
    static void LockAllMinigames();

    /// These add to what is stored, and also hand the store to platform storage.
    static void UnlockHubs(HubFlags a_Hubs);
    static void UnlockMinigames(MinigameFlags a_Minigames);
    /// Reports the `REMEMBER` achievement whenever the result holds every minigame.
    static void AddMinigamesVisitedFromRemember(MinigameFlags a_Minigames);

    /// Hands the store's byte image to platform storage for the primary user, if there is one.
    static void SaveGame();
    /// The way back. Without a primary user the callback is never run.
    static void LoadGame(const engine::Delegate<void(bool a_Success)>& a_Callback);
    /// Deletes every key of the store: achievements and settings as well as progress.
    static void ClearSaveGame();
};

} // namespace Corvel
