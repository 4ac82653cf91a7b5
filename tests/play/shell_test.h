#pragma once

#include "tests/play/game_test.h"

namespace test {

/// The real boot road and menus. The hubs and minigames are replaced by empty scenes with only their ties
/// to the shell, so that these tests stay quick and fail only for the shell's own faults.
class ShellTest : public GameTest {
public:
    ShellTest();

    /// Holds the keys that sign out for a few frames.
    void PressSignOut();

    /// Starts afresh on the save of a finished story with those flags unlocked.
    void BootWithProgress(int a_Hubs, int a_Minigames);
};

} // namespace test
