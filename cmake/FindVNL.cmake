# Finds the headers of the numerics library vnl: in a plain VXL install, in the copy that ITK ships (the only one in
# Debian), or else where scripts/setup.sh unpacks them. Set VNL_ROOT to choose an install.
#
# Defines VNL::vnl, which links nothing, so that what we ship does not need vnl at run time. Include vnl's .hxx files
# in place of its .h files: they add the definitions of the templates.

set(unpacked ${PROJECT_SOURCE_DIR}/build/vnl)
set(include_suffixes vxl/core)
foreach(prefix ${VNL_ROOT} $ENV{VNL_ROOT} /usr /usr/local ${unpacked})
    cmake_path(ABSOLUTE_PATH prefix)
    file(GLOB itk_folders LIST_DIRECTORIES true RELATIVE ${prefix}/include ${prefix}/include/ITK-*)
    list(APPEND include_suffixes ${itk_folders})
endforeach()

# Look again if the install that an earlier run found has been removed.
if(VNL_INCLUDE_DIR AND NOT EXISTS "${VNL_INCLUDE_DIR}/vnl/vnl_matrix_fixed.hxx")
    unset(VNL_INCLUDE_DIR CACHE)
    unset(VNL_VCL_INCLUDE_DIR CACHE)
endif()

find_path(VNL_INCLUDE_DIR vnl/vnl_matrix_fixed.hxx PATHS ${unpacked}/include PATH_SUFFIXES ${include_suffixes})
find_path(VNL_VCL_INCLUDE_DIR vcl_compiler.h HINTS ${VNL_INCLUDE_DIR} ${VNL_INCLUDE_DIR}/../vcl)
mark_as_advanced(VNL_INCLUDE_DIR VNL_VCL_INCLUDE_DIR)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(VNL
    REQUIRED_VARS VNL_INCLUDE_DIR VNL_VCL_INCLUDE_DIR
    REASON_FAILURE_MESSAGE "Run scripts/setup.sh, or set VNL_ROOT to an install of VXL or ITK.")

if(VNL_FOUND AND NOT TARGET VNL::vnl)
    add_library(VNL::vnl INTERFACE IMPORTED)
    target_include_directories(VNL::vnl INTERFACE ${VNL_INCLUDE_DIR} ${VNL_VCL_INCLUDE_DIR})
endif()
