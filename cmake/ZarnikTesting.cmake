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
