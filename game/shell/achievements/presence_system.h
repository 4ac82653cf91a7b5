#pragma once

#include "game/shell/progress/progress_flags.h"

namespace QNT::ConsoleManagers {
struct PresenceOption;
}

namespace Corvel {

/// Tells the platform what the player is doing, and remembers what they did before.
class PresenceSystem {
public:
    enum class PresenceID {
        MAIN_MENU,
        COCKLES,
        FETCH,
        ETERNAL,
        FEEDING,
        SWIMMING,
        SANCTUARY,
        DRAWING,
        DUNES,
        SAILORS,
        HUBS
    };

    static void UpdatePresence(PresenceID a_ID);
    /// Anything but a single minigame is a logged warning.
    static void UpdatePresence(MinigameFlags a_Minigame);
    /// The current row and the previous one change places.
    static void SetToLastPressence();

    /// Null for a value that is no member.
    static const QNT::ConsoleManagers::PresenceOption* GetPresenceOptionData(PresenceID a_ID);
};

using PresenceID = PresenceSystem::PresenceID;

} // namespace Corvel
