# Run at every build, with SOURCE_DIR, VERSION and OUTPUT. The header is touched only when it changes.
execute_process(COMMAND git -C ${SOURCE_DIR} rev-parse --short HEAD
    OUTPUT_VARIABLE revision OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT revision)
    set(revision unknown)
endif()

file(CONFIGURE OUTPUT ${OUTPUT} @ONLY CONTENT [[
#pragma once

namespace content {
inline constexpr const char* BUILD_VERSION = "@VERSION@";
inline constexpr const char* BUILD_REVISION = "@revision@";
}
]])
