#pragma once

#include "engine/scene/data_asset.h"

namespace QNT::ConsoleManagers {

/// Settings for the console modules.
class ConsoleManagerConfig : public engine::DataAsset {
public:
    static constexpr const char* RESOURCE_NAME = "ConsoleManagerConfig";

    bool m_Xbox_UseMultiplayer = true;
    std::string m_Xbox_StorageContainerName = "KTW_Data";
    std::string m_Xbox_StorageBufferName = "PlayerPrefs";
    std::string m_Xbox_SessionTemplateName_PrivateGame = "MultiplayerGame";
    std::string m_Xbox_SessionTemplateName_InviteOnlyGame = "MultiplayerGameInviteOnly";
    std::string m_Xbox_GameChatTemplate = "GameChatTemplate";
    engine::Ref<engine::TextAsset> m_Xbox_EventsManifest;
    std::string m_Switch_IndependentServerID;

    /// Empty, with a logged error, when no manifest is set.
    std::string EventsManifestString() const;
};

} // namespace QNT::ConsoleManagers
