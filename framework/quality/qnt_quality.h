#pragma once

#include "engine/scene/component.h"

namespace QNT {

/// A level's value is the index of the engine's quality setting.
enum class QNTQualityLevel { Low, Medium, High, Ultra, MaxQualityLevels };

std::string ToString(QNTQualityLevel a_Level);

/// Chooses the quality level, keeps it in the encrypted store and applies it. When it starts it also switches on the
/// scene's `QualityAdaption`. Its object is kept across scene loads, and its state is shared by all instances.
class QNTQuality : public engine::Component {
public:
    static constexpr const char* QUALITY_SETTING_PPREF_KEY = "CurrentQualitySettingSecurePlayerPrefs_v02";

    /// Until an adaptation has finished, every call chooses the level anew from the graphics interface and sets it;
    /// the first one applies it too. Not for use in every frame.
    static QNTQualityLevel CurrentQualityLevel();
    /// Stores the level and switches the post effects; the engine's setting is left alone.
    static void SetCurrentQualityLevel(QNTQualityLevel a_Level);

    /// Gives the engine the current level's quality setting and shader level of detail.
    static void ApplySettings();

    /// One step of the level and of the engine's setting. The shader level of detail stays.
    static void IncreaseLevel();
    static void DecreaseLevel();

    static bool IsLowPerformanceDevice();
    static bool IsStandardPerformanceDevice();
    static bool IsHighPerformanceDevice();
    static bool IsUltraHighPerformanceDevice();

private:
    void OnComponentCreated() override { GetObject().KeepAcrossSceneLoads(); }
    void OnStart() override;
};

class ShaderLODSettings : public engine::Component {
public:
    /// The shaders' maximum level of detail at each quality level.
    std::vector<int> m_ShaderQualityLOD;
};

} // namespace QNT
