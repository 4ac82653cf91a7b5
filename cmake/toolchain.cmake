set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

include_directories(${PROJECT_SOURCE_DIR})

# Definition structs are initialised by naming only some of their fields. The other two warnings are
# false alarms of GCC 12 inside std::string and std::vector.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict -Wno-stringop-overflow)

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache; the sloppiness lets it cache precompiled headers.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Only system headers are precompiled, so no edit of ours invalidates them.
set(COMMON_HEADERS <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
    <stdexcept> <string> <unordered_map> <vector> <fmt/core.h>)

function(add_common_headers name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS} ${ARGN})
    target_link_libraries(${name} PRIVATE fmt::fmt)
endfunction()

function(use_common_headers target headers)
    target_precompile_headers(${target} REUSE_FROM ${headers})
endfunction()
