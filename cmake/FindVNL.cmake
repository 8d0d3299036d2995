# Finds the numerics library vnl, from a plain VXL install or from the copy that ITK ships (the only one in Debian).
# Defines VNL::vnl. Set VNL_ROOT to choose an install.

file(GLOB itk_folders LIST_DIRECTORIES true /usr/include/ITK-* /usr/local/include/ITK-* ${VNL_ROOT}/include/ITK-*)
set(include_suffixes vxl/core)
set(library_names vnl)
foreach(folder IN LISTS itk_folders)
    string(REGEX REPLACE ".*/ITK-" "" version ${folder})
    list(APPEND include_suffixes ITK-${version})
    list(APPEND library_names itkvnl-${version})
endforeach()

find_path(VNL_INCLUDE_DIR vnl/vnl_matrix_fixed.h PATH_SUFFIXES ${include_suffixes})
find_path(VNL_VCL_INCLUDE_DIR vcl_compiler.h HINTS ${VNL_INCLUDE_DIR} ${VNL_INCLUDE_DIR}/../vcl)
find_library(VNL_LIBRARY NAMES ${library_names})
mark_as_advanced(VNL_INCLUDE_DIR VNL_VCL_INCLUDE_DIR VNL_LIBRARY)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(VNL REQUIRED_VARS VNL_LIBRARY VNL_INCLUDE_DIR VNL_VCL_INCLUDE_DIR)

if(VNL_FOUND AND NOT TARGET VNL::vnl)
    add_library(VNL::vnl UNKNOWN IMPORTED)
    set_target_properties(VNL::vnl PROPERTIES
        IMPORTED_LOCATION ${VNL_LIBRARY}
        INTERFACE_INCLUDE_DIRECTORIES "${VNL_INCLUDE_DIR};${VNL_VCL_INCLUDE_DIR}")
endif()
