find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(LIBRARIES REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image glesv2 bullet freetype2 harfbuzz libunibreak libutf8proc fmt)
find_path(RECAST_INCLUDE Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

# Only the engine sees these. Their compiler flags are left out: they would not match the precompiled header's.
add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE ${LIBRARIES_INCLUDE_DIRS} ${RECAST_INCLUDE})
target_link_libraries(engine_libraries INTERFACE ${LIBRARIES_LINK_LIBRARIES} Threads::Threads
                      DetourCrowd DetourTileCache Detour Recast)
