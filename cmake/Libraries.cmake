# Every library comes from the system: scripts/packages.txt lists the Debian packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(benchmark REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)

# Makes the target `Library::<name>` from pkg-config modules. Only its headers and libraries are
# taken: the flags that some modules add would keep a file from using the precompiled header.
function(pellora_find_library name)
    pkg_check_modules(${name} REQUIRED QUIET ${ARGN})
    add_library(Library::${name} INTERFACE IMPORTED)
    target_include_directories(Library::${name} INTERFACE ${${name}_INCLUDE_DIRS})
    target_link_libraries(Library::${name} INTERFACE ${${name}_LINK_LIBRARIES})
endfunction()

pellora_find_library(Alsa alsa)
pellora_find_library(Bullet bullet)
pellora_find_library(Curl libcurl)
pellora_find_library(FreeType freetype2)
pellora_find_library(Gles glesv2)
pellora_find_library(Httplib cpp-httplib)
pellora_find_library(Nettle nettle)
pellora_find_library(OpenAl openal)
pellora_find_library(Re2 re2)
pellora_find_library(Sdl sdl2 SDL2_image)
pellora_find_library(Utf8proc libutf8proc)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
add_library(Library::Recast INTERFACE IMPORTED)
target_include_directories(Library::Recast INTERFACE "${RECAST_INCLUDE_DIR}")
target_link_libraries(Library::Recast INTERFACE "${RECAST_LIBRARY}" "${DETOUR_LIBRARY}")
