/*
 * Fills in path templates and looks names up in the lists of qntBuildInfo. The short overload
 * gathers the recorded values and passes them to the long one, which runs a table of replacements
 * over the text in order. The per-run flags decide whether some of those values give way to fixed
 * words.
 */
#include "framework/core/application/qnt_build_helper.h"

#include "engine/core/unicode.h"
#include "framework/core/application/qnt_build_info.h"

namespace QNT {

using namespace engine;

namespace {

// Matches whole entries, case included. An empty name is never found, even if the list holds an
// empty entry.
bool Lists(const std::vector<std::string>& a_List, std::string_view a_Entry)
{
    return !a_Entry.empty() && std::ranges::find(a_List, a_Entry) != a_List.end();
}

} // namespace

qntBuildHelper::Flags& qntBuildHelper::GetFlags() { return PerRun<Flags>(); }

std::string qntBuildHelper::ReplaceStringWithVersionAndPlatform(std::string_view a_SourceString)
{
    const qntBuildInfo& info = qntBuildInfo::Instance();
    // The v is added here: a recorded 1.2 becomes v1.2, and an empty version leaves just v.
    return ReplaceStringWithVersionAndPlatform(
        a_SourceString, "v" + info.BundleVersion(), info.FullBuildVersion(), info.BuildTargetGroupString(),
        info.AndroidBundleVersionCode(), info.VersionControlRevision(), info.ProductName(), info.BuildSubFolder());
}

std::string qntBuildHelper::ReplaceStringWithVersionAndPlatform(
    std::string_view a_SourceString, std::string_view a_VersionString, std::string_view a_FullVersionString,
    std::string_view a_PlatformString, std::string_view a_AndroidBundleVersionCodeString,
    std::string_view a_RevisionString, std::string_view a_ProductName, std::string_view a_BuildSubFolder)
{
    const Flags& flags = GetFlags();
    // Needs a named local, because the table holds only views and the text must outlive the loop.
    // My Game becomes MyGame.
    const std::string productName = RegexReplace(a_ProductName, "\\s+", "");
    // Order matters: each pass works on the result of the one before, so a value that contains a
    // later placeholder is expanded too. The separators come last to close gaps left by empty
    // values: out/$p/$s/$v with Android, nothing and v1.2 gives out/Android//v1.2, then
    // out/Android/v1.2.
    const std::pair<std::string_view, std::string_view> replacements[] = {
        {BUILD_LOCATION_VERSION_REPLACE, flags.SkipVersionReplaceString ? "version" : a_VersionString},
        {BUILD_LOCATION_FULL_VERSION_REPLACE, flags.SkipVersionReplaceString ? "fullversion" : a_FullVersionString},
        {BUILD_LOCATION_PLATFORM_REPLACE, flags.SkipPlatformReplaceString ? "platform" : a_PlatformString},
        {BUILD_LOCATION_ANDROID_BUNDLE_VERSION_CODE_REPLACE, flags.SkipAndroidBundleVersionCodeReplaceString
                                                                 ? "AndroidBundleVersionCode"
                                                                 : a_AndroidBundleVersionCodeString},
        {BUILD_LOCATION_REVISION_REPLACE, a_RevisionString},
        {BUILD_PRODUCT_NAME_REPLACE, productName},
        {BUILD_SUB_FOLDER_REPLACE, a_BuildSubFolder},
        {"//", "/"},
        {"\\\\", "\\"},
    };
    std::string text(a_SourceString);
    for (const auto& [from, to] : replacements)
        text = ReplaceAll(text, from, to);
    return text;
}

// Asks the recorded list, not the preprocessor.
bool qntBuildHelper::HasDefine(std::string_view a_Define)
{
    return Lists(qntBuildInfo::Instance().OtherDefines(), a_Define);
}

bool qntBuildHelper::HasSceneInBuild(std::string_view a_SceneName)
{
    return Lists(qntBuildInfo::Instance().ScenesInBuild(), a_SceneName);
}

} // namespace QNT
