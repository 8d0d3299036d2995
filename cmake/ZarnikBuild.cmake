# Compiler settings for everything in the tree.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

add_compile_options(-Wall -Wextra)

if(ZARNIK_SANITIZERS)
    add_compile_options(-fsanitize=${ZARNIK_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${ZARNIK_SANITIZERS})
else()
    # Not with sanitizers: their run-time is linked into the program, not into the libraries.
    add_link_options(LINKER:--no-undefined)
endif()

# A static library of internals. Its headers are included by their path below src/.
function(zarnik_add_internal_library target)
    add_library(${target} STATIC ${ARGN})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# Exports only what the version script names. Hidden visibility alone still lets standard templates out.
function(zarnik_limit_exports target script)
    cmake_path(ABSOLUTE_PATH script)
    target_link_options(${target} PRIVATE LINKER:--version-script=${script})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script})
endfunction()
