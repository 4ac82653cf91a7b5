#pragma once

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/host/platform.h"
#include "engine/scene/scene_manager.h"

namespace QNT {

/// The framework's one view of the running application and its levels.
class QNTApplication {
public:
    using LogCallback = engine::Delegate<void(const engine::LogEntry&)>;

    /// The active level's name, or the last known one while the engine reports none.
    static const std::string& loadedLevelName();
    static int loadedLevel();
    static bool isLoadingLevel();
    static int levelCount();

    static void LoadLevel(const std::string& a_Name);
    static void LoadLevel(int a_Index);

    /// Each of these takes a name or a build index.
    static void LoadLevelAdditive(const auto& a_Level)
    {
        engine::SceneManager::Load(a_Level, engine::LoadMode::Additive);
    }
    static engine::AsyncOperation LoadLevelAsync(const auto& a_Level)
    {
        return engine::SceneManager::LoadAsync(a_Level);
    }
    static engine::AsyncOperation LoadLevelAdditiveAsync(const auto& a_Level)
    {
        return engine::SceneManager::LoadAsync(a_Level, engine::LoadMode::Additive);
    }

    // Every level is part of the program, so one that exists has always finished streaming.
    static bool CanStreamedLevelBeLoaded(std::string_view a_Name);
    static bool CanStreamedLevelBeLoaded(int a_Index);
    static float GetStreamProgressForLevel(const auto& a_Level) { return CanStreamedLevelBeLoaded(a_Level) ? 1 : 0; }
    static int streamedBytes() { return 0; }

    /// Loads the blank scene, whose `BlankSceneScript` releases unused assets and then loads the level.
    /// The callback runs once, when the level has loaded.
    static void LoadLevelThroughBlank(const std::string& a_Name, const engine::Delegate<void()>& a_Callback = {});
    /// Runs and forgets the callbacks of `LoadLevelThroughBlank`.
    static void OnLevelWasLoaded(int a_LevelID);
    static bool isInBlankScene();
    static void SetIsInBlankScene(bool a_IsInBlankScene);
    static const std::string& levelToLoadAfterBlank();
    static void SetLevelToLoadAfterBlank(const std::string& a_Name);
    /// While set, the blank scene is loaded but not activated.
    static bool BlockBlankSceneLoadActivation();
    static void SetBlockBlankSceneLoadActivation(bool a_Block);

    static bool isPlaying() { return true; }
    static bool isEditor() { return false; }
    static engine::RuntimePlatform platform() { return engine::Platform::Current(); }
    static std::string engineVersion() { return engine::Platform::EngineVersion(); }
    static std::string systemLanguage() { return engine::Platform::SystemLanguage(); }
    static engine::NetworkReachability internetReachability() { return engine::Platform::InternetReachability(); }
    static float TouchMultiplier() { return 1; }
    static bool ShaderLevelOK();

    static std::string dataPath() { return engine::Platform::DataPath(); }
    static std::string streamingAssetsPath() { return engine::Platform::StreamingAssetsPath(); }
    static std::string persistentDataPath() { return engine::Application::PersistentDataPath(); }
    static std::string temporaryCachePath() { return engine::Platform::TemporaryCachePath(); }

    static bool runInBackground() { return engine::Application::RunInBackground(); }
    static void SetRunInBackground(bool a_Run) { engine::Application::SetRunInBackground(a_Run); }
    static int targetFrameRate() { return engine::Application::TargetFrameRate(); }
    static void SetTargetFrameRate(int a_Rate) { engine::Application::SetTargetFrameRate(a_Rate); }
    static engine::LoadingPriority backgroundLoadingPriority() { return engine::Platform::BackgroundLoadingPriority(); }
    static void SetBackgroundLoadingPriority(engine::LoadingPriority a_Priority)
    {
        engine::Platform::SetBackgroundLoadingPriority(a_Priority);
    }

    static void Quit() { engine::Application::Quit(); }
    static void CancelQuit() { engine::Application::CancelQuit(); }
    static void CaptureScreenshot(const std::string& a_FileName, int a_SuperSize = 1);
    static void OpenURL(const std::string& a_Url) { engine::Platform::OpenUrl(a_Url); }

    /// Replaces the handler that was registered before; an empty one only removes it.
    static void RegisterLogCallback(const LogCallback& a_Handler);
    /// The same, since everything is logged on the main thread.
    static void RegisterLogCallbackThreaded(const LogCallback& a_Handler) { RegisterLogCallback(a_Handler); }

    /// There is nobody to ask, so the request is done at once.
    static engine::AsyncOperation RequestUserAuthorization(engine::UserAuthorization) { return {}; }
    static bool HasUserAuthorization(engine::UserAuthorization a_Mode)
    {
        return engine::Platform::HasUserAuthorization(a_Mode);
    }

    // The program never runs inside a web page.
    static bool isWebPlayer() { return false; }
    static bool webSecurityEnabled() { return false; }
    static std::string absoluteURL() { return {}; }
    static std::string srcValue() { return "Error: srcValue is not supported by this version of the engine."; }
    static void ExternalEval(std::string_view /*a_Script*/) {}
    static void ExternalCall(std::string_view /*a_FunctionName*/, const auto&... /*a_Args*/) {}
};

} // namespace QNT
