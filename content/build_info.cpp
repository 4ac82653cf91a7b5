/*
 * Copies the product name, the stamped version and revision, and the scene names into a build info
 * object.
 */
#include "content/build_info.h"

#include "build_stamp.h"
#include "engine/core/application.h"
#include "engine/scene/scene_manager.h"
#include "framework/core/application/qnt_build_info.h"

namespace content {

void FillBuildInfo(QNT::qntBuildInfo& a_Info)
{
    a_Info.m_ProductName = engine::Application::ProductName();
    a_Info.m_BundleVersion = a_Info.m_FullBuildVersion = BUILD_VERSION;
    a_Info.m_VersionControlRevision = BUILD_REVISION;
    // Names are appended, so a list that already has entries keeps them.
    for (const engine::SceneDefinition& scene : engine::SceneManager::ScenesInBuild())
        a_Info.m_ScenesInBuild.push_back(scene.name);
}

} // namespace content
