#pragma once

#include "engine/storage/bytes.h"
#include "framework/console_managers/modular_manager_base.h"
#include "framework/console_managers/users/console_user.h"

#include <optional>

namespace QNT::ConsoleManagers {

using LoadStorageCallback = engine::Delegate<void(bool a_Success, const std::optional<engine::Bytes>& a_Data)>;
using SaveStorageCallback = engine::Delegate<void(bool a_Success)>;

class IStorageModule : public IModularModuleBase {
public:
    virtual void LoadStorageForUser(const ConsoleUser& a_User, const LoadStorageCallback& a_Callback) = 0;
    virtual void SaveStorageForUser(const ConsoleUser& a_User, const engine::Bytes& a_DataToSave,
                                    const SaveStorageCallback& a_Callback) = 0;
    virtual void CleanupStorage() = 0;
};

/// Keeps one blob for each user. Without a module every request fails at once and raises no event.
class StorageManager : public ModularManagerBase<StorageManager, IStorageModule> {
public:
    /// With the user, the success and the data; raised after the request's own callback.
    engine::Event<const ConsoleUser&, bool, const std::optional<engine::Bytes>&> OnStorageLoadedForUser;
    engine::Event<const ConsoleUser&, bool, const engine::Bytes&> OnStorageSavedForUser;

    /// From a module's first answer to a load, even a failure, until `UnloadStorage`.
    bool IsStorageLoaded() const { return m_IsStorageLoaded; }

    void LoadStorageForUser(const ConsoleUser& a_User, const LoadStorageCallback& a_Callback);
    void SaveStorageForUser(const ConsoleUser& a_User, const engine::Bytes& a_DataToSave,
                            const SaveStorageCallback& a_Callback);
    void UnloadStorage();

    Module GetModuleForPlatform(SupportedModulePlatforms a_Platform) override;

private:
    bool m_IsStorageLoaded = false;
};

/// Succeeds at once and keeps nothing.
class EditorStorageModule : public IStorageModule {
public:
    void Initialise(engine::Component&) override {}
    void Shutdown() override {}
    void LoadStorageForUser(const ConsoleUser&, const LoadStorageCallback& a_Callback) override
    {
        AnswerIfAsked(a_Callback, true, std::nullopt);
    }
    void SaveStorageForUser(const ConsoleUser&, const engine::Bytes&, const SaveStorageCallback& a_Callback) override
    {
        AnswerIfAsked(a_Callback, true);
    }
    void CleanupStorage() override {}
};

} // namespace QNT::ConsoleManagers
