# Language level, warnings, sanitizers and whatever makes the build fast.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_SANITIZE "-Og -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS")

# Fused multiply-add would make the same seed play differently from one processor to the next.
add_compile_options(-ffp-contract=off)
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-missing-field-initializers -Werror)

if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # The compiler takes the sources of a unit for headers, where a private type would be a fault.
    add_compile_options(-Wno-subobject-linkage)
endif()

set(PELLORA_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=")
if(PELLORA_SANITIZERS)
    add_compile_options(-fsanitize=${PELLORA_SANITIZERS} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${PELLORA_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Without the two allowances ccache refuses every file that uses a precompiled header. Paths are
    # hashed relative to the source root, so that every clone of the project shares one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros
        "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=true "${CCACHE}")
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
