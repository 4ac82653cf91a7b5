#pragma once

#include "tests/support/engine_test.h"
#include "tests/support/ui_queries.h"

namespace test {

/// The real boot road and menus. The hubs and minigames are replaced by empty scenes with only their ties
/// to the shell, so that these tests stay quick and fail only for the shell's own faults.
class ShellTest : public EngineTest {
public:
    ShellTest();

    /// Runs until that scene is active and no transition is running.
    [[nodiscard]] ::testing::AssertionResult Reaches(std::string_view a_Scene);

    /// Starts the game and waits for the title.
    void Boot();

    /// Waits for the control to take input, and clicks it.
    void Use(std::string_view a_Control);

    /// Holds the keys that sign out for a few frames.
    void PressSignOut();

    /// Starts afresh on the save of a finished story with those flags unlocked.
    void BootWithProgress(int a_Hubs, int a_Minigames);
};

} // namespace test
