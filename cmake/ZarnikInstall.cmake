# The CMake package "Zarnik" and the pkg-config files.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# Ships a shared library as Zarnik::<NAME>, with its folder of include/ and a pkg-config file named after the target.
function(zarnik_install_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAME;HEADERS;DESCRIPTION" "")

    add_library(Zarnik::${arg_NAME} ALIAS ${target})
    set_target_properties(${target} PROPERTIES
        EXPORT_NAME ${arg_NAME} VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
    target_compile_features(${target} INTERFACE cxx_std_17)
    target_include_directories(${target} PUBLIC
        $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include> $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)

    install(TARGETS ${target} EXPORT ZarnikTargets)
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/${arg_HEADERS} TYPE INCLUDE)

    # Relative to the file itself, because the prefix may be chosen as late as `cmake --install`.
    file(RELATIVE_PATH include_from_libdir ${CMAKE_INSTALL_FULL_LIBDIR} ${CMAKE_INSTALL_FULL_INCLUDEDIR})
    configure_file(${PROJECT_SOURCE_DIR}/cmake/Library.pc.in ${target}.pc @ONLY)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${target}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endfunction()

# Call once, after the last zarnik_install_library.
function(zarnik_install_package)
    set(destination ${CMAKE_INSTALL_LIBDIR}/cmake/Zarnik)
    install(EXPORT ZarnikTargets NAMESPACE Zarnik:: FILE ZarnikConfig.cmake DESTINATION ${destination})
    write_basic_package_version_file(${PROJECT_BINARY_DIR}/ZarnikConfigVersion.cmake COMPATIBILITY SameMajorVersion)
    install(FILES ${PROJECT_BINARY_DIR}/ZarnikConfigVersion.cmake DESTINATION ${destination})
endfunction()
