/*
 * Forwards load and save requests to the primary module and passes each answer to the caller first
 * and then to the event's listeners. The module may answer at once or later, so the answer
 * handlers hold copies of what they need and a checked reference to the manager.
 */
#include "framework/console_managers/storage/storage_manager.h"

namespace QNT::ConsoleManagers {

using namespace engine;

void StorageManager::LoadStorageForUser(const ConsoleUser& a_User, const LoadStorageCallback& a_Callback)
{
    const Module module = PrimaryModule();
    if (!module) {
        AnswerIfAsked(a_Callback, false, std::nullopt);
        return;
    }
    module->LoadStorageForUser(a_User, [=, self = Ref(this)](bool a_Success, const std::optional<Bytes>& a_Data) {
        // Set before anyone is told, so the callback and the listeners already see the storage as
        // loaded.
        if (self)
            self->m_IsStorageLoaded = true;
        AnswerIfAsked(a_Callback, a_Success, a_Data);
        // Checked again because the callback has run in between and may have destroyed the
        // manager.
        if (self)
            self->OnStorageLoadedForUser.Invoke(a_User, a_Success, a_Data);
    });
}

void StorageManager::SaveStorageForUser(const ConsoleUser& a_User, const Bytes& a_DataToSave,
                                        const SaveStorageCallback& a_Callback)
{
    const Module module = PrimaryModule();
    if (!module) {
        AnswerIfAsked(a_Callback, false);
        return;
    }
    // The bytes are captured by copy, so the event can still deliver them if the caller's buffer
    // is gone by then.
    module->SaveStorageForUser(a_User, a_DataToSave, [=, self = Ref(this)](bool a_Success) {
        AnswerIfAsked(a_Callback, a_Success);
        if (self)
            self->OnStorageSavedForUser.Invoke(a_User, a_Success, a_DataToSave);
    });
}

void StorageManager::UnloadStorage()
{
    // Cleared even when there is no module to clean up.
    m_IsStorageLoaded = false;
    if (const Module module = PrimaryModule())
        module->CleanupStorage();
}

StorageManager::Module StorageManager::GetModuleForPlatform(SupportedModulePlatforms a_Platform)
{
    return a_Platform == SupportedModulePlatforms::Editor ? std::make_shared<EditorStorageModule>() : nullptr;
}

} // namespace QNT::ConsoleManagers
