find_package(GTest REQUIRED)
include(GoogleTest)

set(ZARNIK_PRIVATE_NETWORK ${PROJECT_SOURCE_DIR}/scripts/private-network.sh)

# A GoogleTest program. CTest runs each of its cases in a network namespace of its own, so cases can use fixed ports
# side by side and nothing they send leaves the machine.
function(zarnik_add_test target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "LABEL" "SOURCES;LIBRARIES")
    add_executable(${target} ${arg_SOURCES})
    target_link_libraries(${target} PRIVATE ${arg_LIBRARIES} GTest::gmock GTest::gtest_main)
    # The one launcher property that test discovery honours before CMake 3.29.
    set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR ${ZARNIK_PRIVATE_NETWORK})
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES LABELS ${arg_LABEL})
endfunction()

# Fails unless the library's exported symbols are exactly the demangled names listed in the file.
function(zarnik_add_export_test target expected)
    cmake_path(ABSOLUTE_PATH expected)
    add_test(NAME ${target}.ExportsOnlyItsInterface
        COMMAND ${PROJECT_SOURCE_DIR}/tests/support/check-exports.sh $<TARGET_FILE:${target}> ${expected})
endfunction()

# Fails the build unless each header in that folder of include/ compiles alone, as strict C++17.
function(zarnik_check_public_headers target folder)
    set(root ${PROJECT_SOURCE_DIR}/include)
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${root} ${root}/${folder}/*.h)
    add_library(${target}Headers OBJECT)
    foreach(header IN LISTS headers)
        file(CONFIGURE OUTPUT ${header}.cpp CONTENT "#include <${header}>\n")
        target_sources(${target}Headers PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${header}.cpp)
    endforeach()
    set_target_properties(${target}Headers PROPERTIES CXX_STANDARD 17)
    target_compile_options(${target}Headers PRIVATE -pedantic-errors)
    target_link_libraries(${target}Headers PRIVATE ${target})
endfunction()
