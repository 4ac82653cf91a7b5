#pragma once

#include "engine/runtime/engine.h"

#include <optional>
#include <variant>

namespace app {

struct LaunchOptions {
    engine::RunOptions run;
    std::optional<int> frames;
    std::filesystem::path screenshot;
};

inline constexpr int EXIT_BAD_USAGE = 2;

/// The options, or the exit status when the command line has been answered or refused.
std::variant<LaunchOptions, int> ParseCommandLine(int a_Count, char** a_Arguments,
                                                  const engine::GameDefinition& a_Game);

} // namespace app
