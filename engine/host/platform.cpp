/*
 * Answers questions about the system from SDL, the standard library and the list of network
 * interfaces, and passes addresses to SDL to open. Apart from the loading priority, nothing is
 * kept here between calls.
 */
#include "engine/host/platform.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"

#include <SDL.h>

#include <ifaddrs.h>
#include <net/if.h>

namespace engine {
namespace {

struct LoadingSettings {
    LoadingPriority priority = LoadingPriority::BelowNormal;
};

template <class T> using SdlPointer = std::unique_ptr<T, decltype(&SDL_free)>;

} // namespace

RuntimePlatform Platform::Current()
{
    const std::string_view name = SDL_GetPlatform();
    if (name == "Linux")
        return RuntimePlatform::Linux;
    return name == "Android" ? RuntimePlatform::Android : RuntimePlatform::Other;
}

std::string Platform::EngineVersion() { return "1.0"; }

std::filesystem::path Platform::DataPath()
{
    const SdlPointer<char> folder(SDL_GetBasePath(), SDL_free);
    // SDL's path ends in a separator, which parent_path takes off: "/opt/game/" becomes
    // "/opt/game". When SDL has no path to give, the working directory serves.
    return folder ? std::filesystem::path(folder.get()).parent_path() : std::filesystem::current_path();
}

std::filesystem::path Platform::StreamingAssetsPath() { return DataPath() / "StreamingAssets"; }

std::filesystem::path Platform::TemporaryCachePath() { return Application::PersistentDataPath() / "Cache"; }

std::string Platform::SystemLanguage()
{
    const SdlPointer<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    const std::string language = locales && locales->language ? locales->language : "";
    // SDL lists locales by preference, so only the first counts. A three-letter code such as "fil"
    // gives "en", as does an empty list.
    return language.size() == 2 ? language : "en";
}

NetworkReachability Platform::InternetReachability()
{
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return NetworkReachability::NotReachable;
    // Frees the whole list, also on the early return from the loop.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
    for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
        // Running must be set and loopback clear: masking with both flags and comparing with
        // running alone tests the two at once.
        if ((interface->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING)
            return NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    return NetworkReachability::NotReachable;
}

void Platform::OpenUrl(const std::string& a_Url)
{
    if (SDL_OpenURL(a_Url.c_str()) != 0)
        Log::Error(fmt::format("Cannot open [{}]: {}", a_Url, SDL_GetError()));
}

LoadingPriority Platform::BackgroundLoadingPriority() { return Service<LoadingSettings>().priority; }

void Platform::SetBackgroundLoadingPriority(LoadingPriority a_Priority)
{
    Service<LoadingSettings>().priority = a_Priority;
}

} // namespace engine
