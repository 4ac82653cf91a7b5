/*
 * Reports progress on achievements to the platform and keeps a local note of the completed ones.
 * Both the report and the later question start from the primary user and a record looked up in a
 * table resource, which is loaded on first use. The question is answered from the local notes
 * alone, without asking the platform.
 */
#include "game/shell/achievements/achievement_system.h"

#include "engine/reflection/reflect_enum.h"
#include "engine/scene/resources.h"
#include "framework/console_managers/achievements/achievements_manager.h"
#include "framework/console_managers/users/console_user_manager.h"
#include "framework/persistence/preferences/local_player_prefs.h"
#include "game/shell/achievements/achievement_system_info.h"

namespace Corvel {

using namespace engine;
using namespace QNT::ConsoleManagers;

ENGINE_REFLECT_ENUM(AchievementID, HANGRY_BIRDS, OUR_HERO, COMMITMENT, ADVENTURISTS, DIGGER, GOODBYE_MR_OMBRY, REMEMBER,
                    FISH_MAGNET, BORN_TO_FLY, ARTIST, DIVE_EXPERT)

namespace {

struct AchievementState {
    Ref<AchievementSystemInfo> m_achievementSystemData;
};

AchievementSystemInfo* AchievementSystemData()
{
    // A reference, so that the load below fills the kept state. While that is empty, the next call
    // tries to load again.
    Ref<AchievementSystemInfo>& table = PerRun<AchievementState>().m_achievementSystemData;
    if (!table)
        table = Resources::Load<AchievementSystemInfo>(AchievementSystemInfo::RESOURCE_NAME);
    return table.Get();
}

// An m_ID of 5 gives "achievement5". Changing the ID of a record would lose touch with the note
// already stored for it.
std::string CompletionKey(const AchievementData& a_Record) { return fmt::format("achievement{0}", a_Record.m_ID); }

} // namespace

bool AchievementSystem::UpdateAchievementStatus(AchievementID a_ID, int a_Count)
{
    Log::Message("Attempting to update cheevo " + EnumName(a_ID));
    const ConsoleUser user = ConsoleUserManager::Instance()->PrimaryUser();
    if (!user) {
        Log::Warning("Cannot update achievements. Primary User is null");
        return false;
    }
    const AchievementData* record = GetAchievementData(a_ID);
    if (!record)
        return false;
    // Sent before the test for completion, so that partial progress is reported too. The count is
    // a running total, as nothing is added up here: for a total of 10, reports of 4 and then 6 do
    // not complete it.
    AchievementsManager::Instance()->UpdateAchievementProgress(user, record, a_Count);
    if (!record->IsCompleted(a_Count))
        return false;
    QNT::LocalPlayerPrefs::SetInt(CompletionKey(*record), 1);
    return true;
}

bool AchievementSystem::HasAchievementCompleted(AchievementID a_ID)
{
    const AchievementData* record = ConsoleUserManager::Instance()->PrimaryUser() ? GetAchievementData(a_ID) : nullptr;
    // Only the presence of the key counts, so storing 0 under it would not take an achievement
    // back.
    return record && QNT::LocalPlayerPrefs::HasKey(CompletionKey(*record));
}

const AchievementData* AchievementSystem::GetAchievementData(AchievementID a_ID)
{
    AchievementSystemInfo* table = AchievementSystemData();
    if (!table)
        return nullptr;
    const AchievementSystemInfo::Dictionary& records = table->AchievementDictionary();
    // The result points into the table's dictionary, so the caller does not own it.
    if (records.contains(a_ID))
        return &records.at(a_ID);
    Log::Warning(fmt::format("Could not find Achievement : {0}", EnumName(a_ID)));
    return nullptr;
}

} // namespace Corvel
