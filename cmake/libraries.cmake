find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
pkg_check_modules(PLATFORM REQUIRED
    sdl2 epoxy bullet openal freetype2 fontconfig imgui stb theoradec theoraenc ogg libcrypto icu-uc icu-i18n)

# Everything that the engine wraps. No other layer is given these libraries' include folders.
add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE ${PLATFORM_LIBRARIES} Recast Detour gif)

add_common_headers(standard_headers)
