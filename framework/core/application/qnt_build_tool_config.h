#pragma once

#include "framework/core/application/load_or_default.h"

namespace QNT {

/// The framework's scene names, and the settings of the encrypted preference store.
class qntBuildToolConfig : public engine::DataAsset {
public:
    static constexpr const char* RESOURCE_NAME = "qntBuildToolConfig";

    std::string m_Scene_Blank = "scBlankScene";
    std::string m_Scene_PreMainMenu = "scPreMainMenu";
    std::string m_Scene_MainMenu = "scMainMenu";
    /// Changing either of these makes the entries that are already stored unreadable.
    std::string m_SecurePlayerPrefsKey = "net.kelpmeadowgames.defaultapps";
    std::string m_SecurePlayerPrefsPrefix = "qnt";

    static qntBuildToolConfig& Instance() { return LoadOrDefault<qntBuildToolConfig>(RESOURCE_NAME); }

    const std::string& SceneBlank() const { return m_Scene_Blank; }
    const std::string& ScenePreMainMenu() const { return m_Scene_PreMainMenu; }
    const std::string& SceneMainMenu() const { return m_Scene_MainMenu; }
    const std::string& SecurePlayerPrefsKey() const { return m_SecurePlayerPrefsKey; }
    const std::string& SecurePlayerPrefsPrefix() const { return m_SecurePlayerPrefsPrefix; }
};

} // namespace QNT
