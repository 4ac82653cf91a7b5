/*
 * Holds what the running game knows about its own build, as one shared asset that LoadOrDefault
 * fetches at the first Instance call and keeps for the run. The helper qntBuildHelper reads it to
 * expand path placeholders and to tell whether a define or a scene is listed.
 */
#pragma once

#include "framework/core/application/load_or_default.h"

namespace QNT {

/// What the build recorded about itself. Everything is empty when it recorded nothing.
class qntBuildInfo : public engine::DataAsset {
public:
    static constexpr const char* RESOURCE_NAME = "qntBuildInfo";

    std::string m_ProductName;
    std::string m_BuildSubFolder;
    // The v in front is added by qntBuildHelper, so the value needs none of its own.
    std::string m_BundleVersion;
    std::string m_FullBuildVersion;
    std::string m_BundleIdentifier;
    std::string m_BuildTargetGroupString;
    std::string m_NetworkVersion;
    std::string m_VersionControlRevision;
    std::string m_AndroidBundleVersionCode;
    std::vector<std::string> m_OtherDefines;
    // BlankSceneScript counts its target in the loading progress only if it is listed here.
    std::vector<std::string> m_ScenesInBuild;

    // An asset created as the fallback is kept like a loaded one, so later calls get the same
    // object.
    static qntBuildInfo& Instance() { return LoadOrDefault<qntBuildInfo>(RESOURCE_NAME); }

    const std::string& ProductName() const { return m_ProductName; }
    const std::string& BuildSubFolder() const { return m_BuildSubFolder; }
    const std::string& BundleVersion() const { return m_BundleVersion; }
    const std::string& FullBuildVersion() const { return m_FullBuildVersion; }
    const std::string& BundleIdentifier() const { return m_BundleIdentifier; }
    const std::string& BuildTargetGroupString() const { return m_BuildTargetGroupString; }
    const std::string& NetworkVersion() const { return m_NetworkVersion; }
    const std::string& VersionControlRevision() const { return m_VersionControlRevision; }
    const std::string& AndroidBundleVersionCode() const { return m_AndroidBundleVersionCode; }
    const std::vector<std::string>& OtherDefines() const { return m_OtherDefines; }
    const std::vector<std::string>& ScenesInBuild() const { return m_ScenesInBuild; }
};

} // namespace QNT
