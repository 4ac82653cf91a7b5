/*
 * Reads the events manifest from its text asset; a missing asset is logged with this config as the
 * context object, and the caller carries on with an empty string.
 */
#include "framework/console_managers/console_manager_config.h"

#include "engine/core/log.h"

namespace QNT::ConsoleManagers {

std::string ConsoleManagerConfig::EventsManifestString() const
{
    if (m_Xbox_EventsManifest)
        return m_Xbox_EventsManifest->m_Text;
    engine::Log::Error("Xbox One Events Manifest not hooked up in the inspector! This should point to the <b>*.man</b> "
                       "file in the project.\n<i>e.g. Events-QNTR.0-3F0E8D52.man</i>",
                       this);
    return {};
}

} // namespace QNT::ConsoleManagers
