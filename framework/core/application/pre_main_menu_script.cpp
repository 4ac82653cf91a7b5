/*
 * Records the scene in which the component was created, then loads the next scene if that was the
 * pre-main-menu one. The record is a copy of the name, so this load leaves it unchanged.
 */
#include "framework/core/application/pre_main_menu_script.h"

#include "framework/core/application/qnt_application.h"
#include "framework/core/application/qnt_build_tool_config.h"

namespace QNT {

PreMainMenuScript::Visit& PreMainMenuScript::LastVisit() { return engine::PerRun<Visit>(); }

void PreMainMenuScript::OnComponentCreated()
{
    LastVisit() = {true, QNTApplication::loadedLevelName()};
    if (LastVisit().m_LoadedFromScene == qntBuildToolConfig::Instance().ScenePreMainMenu())
        QNTApplication::LoadLevel(m_SceneToLoad);
}

} // namespace QNT
