#pragma once

#include <filesystem>
#include <string>

namespace engine {

enum class RuntimePlatform { Linux, Android, Other };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
enum class LoadingPriority { Low, BelowNormal, Normal, High };
enum class UserAuthorization { WebCam = 1, Microphone = 2 };

/// What the operating system can tell the program, and do for it.
class Platform {
public:
    static RuntimePlatform Current();
    static std::string EngineVersion();

    /// The folder that holds the program.
    static std::filesystem::path DataPath();
    /// For loose files that ship beside the program.
    static std::filesystem::path StreamingAssetsPath();
    /// For files that may vanish between runs. It is not created here.
    static std::filesystem::path TemporaryCachePath();

    /// The user's preferred language as a two-letter code; "en" when there is no preference.
    static std::string SystemLanguage();

    /// Whether an interface other than the loopback is up. Nothing is sent.
    static NetworkReachability InternetReachability();

    /// Hands an address to the system's handler for it, never to a shell. A failure is a logged error.
    static void OpenUrl(const std::string& a_Url);

    /// The engine has no camera or microphone input, so it never holds the right to use one.
    static bool HasUserAuthorization(UserAuthorization) { return false; }

    /// Kept for whoever asks; scenes are built in one piece, so it does not change how they load.
    static LoadingPriority BackgroundLoadingPriority();
    static void SetBackgroundLoadingPriority(LoadingPriority a_Priority);
};

} // namespace engine
