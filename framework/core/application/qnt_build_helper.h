#pragma once

#include <string>
#include <string_view>

namespace QNT {

/// Expands the placeholders in build paths, and answers questions about the build.
class qntBuildHelper {
public:
    static constexpr std::string_view BUILD_LOCATION_VERSION_REPLACE = "$v";
    static constexpr std::string_view BUILD_LOCATION_FULL_VERSION_REPLACE = "$fv";
    static constexpr std::string_view BUILD_LOCATION_PLATFORM_REPLACE = "$p";
    static constexpr std::string_view BUILD_LOCATION_ANDROID_BUNDLE_VERSION_CODE_REPLACE = "$abvc";
    static constexpr std::string_view BUILD_LOCATION_REVISION_REPLACE = "$r";
    static constexpr std::string_view BUILD_PRODUCT_NAME_REPLACE = "$n";
    static constexpr std::string_view BUILD_SUB_FOLDER_REPLACE = "$s";

    /// A skipped placeholder becomes a fixed word, so that a path stays the same from build to build.
    struct Flags {
        bool SkipVersionReplaceString = false;
        bool SkipPlatformReplaceString = false;
        bool SkipAndroidBundleVersionCodeReplaceString = false;
        bool IgnoreBuildErrors = false;
    };

    static Flags& GetFlags();

    /// With the values of `qntBuildInfo`.
    static std::string ReplaceStringWithVersionAndPlatform(std::string_view a_SourceString);

    /// The product name loses its white space, and doubled path separators collapse.
    static std::string ReplaceStringWithVersionAndPlatform(
        std::string_view a_SourceString, std::string_view a_VersionString, std::string_view a_FullVersionString,
        std::string_view a_PlatformString, std::string_view a_AndroidBundleVersionCodeString,
        std::string_view a_RevisionString, std::string_view a_ProductName, std::string_view a_BuildSubFolder);

    static bool HasDefine(std::string_view a_Define);
    static bool HasSceneInBuild(std::string_view a_SceneName);
};

} // namespace QNT
