# The version and the install layout, as the programs see them: BuildInfo.h, included through
# the vlt_build_info target. The layout's folders are given relative to the programs' folder.
set(VLT_MODULES_INSTALL_DIR lib/veltrand/modules)
set(VLT_SAMPLES_INSTALL_DIR share/veltrand/samples)
set(VLT_MODULES_FROM_BIN ../${VLT_MODULES_INSTALL_DIR})
set(VLT_SAMPLES_FROM_BIN ../${VLT_SAMPLES_INSTALL_DIR})
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildInfo.h.in ${CMAKE_BINARY_DIR}/generated/BuildInfo.h @ONLY)

add_library(vlt_build_info INTERFACE)
target_include_directories(vlt_build_info INTERFACE ${CMAKE_BINARY_DIR}/generated)
