/*
 * Keeps progress in two layers: the local preference store, which the setters write and save, and
 * platform storage, which takes a byte image of that store for the primary user. Unlocks are added
 * as bits and pushed on through the store's saved event, while SaveGame can also be called
 * directly. LoadGame goes the other way and replies through a callback kept in per-run state until
 * OnLoadAnswer runs.
 */
#include "game/shell/progress/save_system.h"

#include "framework/console_managers/storage/storage_manager.h"
#include "framework/console_managers/users/console_user_manager.h"
#include "framework/persistence/preferences/local_player_prefs.h"
#include "game/shell/achievements/achievement_system.h"

namespace Corvel {

using namespace engine;
using namespace QNT::ConsoleManagers;
using QNT::LocalPlayerPrefs;

namespace {

struct LoadState {
    Event<bool> _OnLoadGameCallback;
};

void SetAndSave(const char* a_Key, int a_Value)
{
    LocalPlayerPrefs::SetInt(a_Key, a_Value);
    LocalPlayerPrefs::Save();
}

/// `SaveGame` takes its subscription back, so each call hands the store on once.
void AddBitsAndHandOver(const char* a_Key, int a_Bits)
{
    // Subscribed before the save, since it is that save's event which is to trigger SaveGame.
    LocalPlayerPrefs::OnLocalPlayerPrefsSaved().Subscribe(&SaveSystem::SaveGame);
    // Bits are only added: a stored 5 with 2 unlocked becomes 7, and unlocking a bit already held
    // leaves the value unchanged.
    SetAndSave(a_Key, LocalPlayerPrefs::GetInt(a_Key) | a_Bits);
}

void OnSaveAnswer(bool a_Success)
{
    Log::Message(a_Success ? "[SaveSystem] Save Game Success" : "[SaveSystem] Failed to Save Game");
}

void OnLoadAnswer(bool a_Success, const std::optional<Bytes>& a_Data)
{
    // The store is filled before the callbacks run, so that they read the loaded values.
    if (a_Success)
        LocalPlayerPrefs::DeserializePlayerPrefs(a_Data);
    Log::Message(a_Success ? "[SaveSystem] Load Game Success" : "[SaveSystem] Load Game Failed");
    // Swaps in an empty event before invoking the old one: a callback runs for one answer only,
    // and one that starts a new load subscribes to the fresh event.
    std::exchange(PerRun<LoadState>()._OnLoadGameCallback, {}).Invoke(a_Success);
}

} // namespace

void SaveSystem::SetCurrentHub(const std::string& a_SceneName)
{
    Log::Message("Saving current hub as " + a_SceneName);
    LocalPlayerPrefs::SetString(CURRENT_HUB_NAME, a_SceneName);
    LocalPlayerPrefs::Save();
}

void SaveSystem::ResetCurrentHub()
{
    LocalPlayerPrefs::DeleteKey(CURRENT_HUB_NAME);
    LocalPlayerPrefs::Save();
}

void SaveSystem::SetRememberUnlocked(bool a_Unlocked) { SetAndSave(REMEMBER_UNLOCKED_STATE, a_Unlocked ? 1 : 0); }

void SaveSystem::SetPreviousRememberUnlocked(bool a_Unlocked)
{
    SetAndSave(PREVIOUS_REMEMBER_UNLOCKED_STATE, a_Unlocked ? 1 : 0);
}

void SaveSystem::LockAllHubs() { SetAndSave(UNLOCKED_HUBS_STATE, 0); }

void SaveSystem::LockAllMinigames() { SetAndSave(UNLOCKED_MINIGAMES_STATE, 0); }

void SaveSystem::UnlockHubs(HubFlags a_Hubs) { AddBitsAndHandOver(UNLOCKED_HUBS_STATE, int(a_Hubs)); }

void SaveSystem::UnlockMinigames(MinigameFlags a_Minigames)
{
    AddBitsAndHandOver(UNLOCKED_MINIGAMES_STATE, int(a_Minigames));
}

void SaveSystem::AddMinigamesVisitedFromRemember(MinigameFlags a_Minigames)
{
    const auto visited = MinigameFlags(LocalPlayerPrefs::GetInt(MINIGAMES_PLAYED_FROM_REMEMBER));
    // The new flags are not stored yet, so they are joined in here: 255 visited plus Sailors (256)
    // makes 511, which is All.
    if (HasAll(visited | a_Minigames, MinigameFlags::All))
        AchievementSystem::UpdateAchievementStatus(AchievementID::REMEMBER, 1);
    AddBitsAndHandOver(MINIGAMES_PLAYED_FROM_REMEMBER, int(a_Minigames));
}

void SaveSystem::SaveGame()
{
    LocalPlayerPrefs::OnLocalPlayerPrefsSaved().Unsubscribe(&SaveGame);
    if (const ConsoleUser user = ConsoleUserManager::Instance()->PrimaryUser())
        StorageManager::Instance()->SaveStorageForUser(user, LocalPlayerPrefs::SerializePlayerPrefsToBytes(),
                                                       &OnSaveAnswer);
}

void SaveSystem::LoadGame(const Delegate<void(bool)>& a_Callback)
{
    const ConsoleUser user = ConsoleUserManager::Instance()->PrimaryUser();
    if (!user) {
        Log::Message("[SaveSystem] Player not logged in, cant load game");
        return;
    }
    // Subscribed before the request, so that an answer given during that call still finds the
    // callback.
    PerRun<LoadState>()._OnLoadGameCallback.Subscribe(a_Callback);
    StorageManager::Instance()->LoadStorageForUser(user, &OnLoadAnswer);
    Log::Message("[SaveSystem] Player logged in, loading game");
}

void SaveSystem::ClearSaveGame()
{
    StorageManager::Instance()->UnloadStorage();
    LocalPlayerPrefs::DeleteAll();
    LocalPlayerPrefs::Save();
}

} // namespace Corvel
