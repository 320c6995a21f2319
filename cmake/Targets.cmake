# What every target of the project shares: the include root and one precompiled header.

add_library(common INTERFACE)
target_include_directories(common INTERFACE "${PROJECT_SOURCE_DIR}/src")
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
target_link_libraries(common INTERFACE fmt::fmt glm::glm Threads::Threads)

set(PELLORA_PRECOMPILED
    <algorithm> <any> <array> <atomic> <chrono> <cmath> <coroutine> <deque> <filesystem>
    <functional> <map> <memory> <mutex> <optional> <ranges> <span> <string> <unordered_map>
    <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json_fwd.hpp>)

# Makes a target that only builds a precompiled header, for others to reuse.
function(pellora_add_precompiled name)
    file(CONFIGURE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp" CONTENT "")
    add_library(${name} OBJECT "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp")
    target_link_libraries(${name} PRIVATE common)
    target_precompile_headers(${name} PRIVATE ${PELLORA_PRECOMPILED} ${ARGN})
endfunction()

pellora_add_precompiled(precompiled)

# Gives `target` every source file below `folder`.
function(pellora_add_sources target folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "PRECOMPILED" "")
    if(NOT arg_PRECOMPILED)
        set(arg_PRECOMPILED precompiled)
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/src/app/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})

    # Where a preset asks for a unity build, each folder is one unit.
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH directory)
        cmake_path(RELATIVE_PATH directory)
        string(MAKE_C_IDENTIFIER "${directory}" group)
        set_source_files_properties("${source}" PROPERTIES UNITY_GROUP "${group}")
    endforeach()

    target_link_libraries(${target} PUBLIC common)
    target_precompile_headers(${target} REUSE_FROM ${arg_PRECOMPILED})
endfunction()

# Programs look for their data beside themselves; in the build tree that is a link to the source.
file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/share/pellora")
file(CREATE_LINK "${PROJECT_SOURCE_DIR}/assets" "${PROJECT_BINARY_DIR}/share/pellora/assets" SYMBOLIC)
