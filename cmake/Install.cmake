# What `cmake --install` gives: the two libraries, their headers, a CMake package and pkg-config files, and the files
# that a host ships for the dialog. Nothing installed holds an absolute path, so the tree can be moved.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set_target_properties(Trellis PROPERTIES INSTALL_RPATH $ORIGIN)  # libclipvault lies beside it.
set_target_properties(trellis_headers PROPERTIES EXPORT_NAME headers)
# The codec's C++ interface, whose documents are TinyXML's.
add_library(trellis_codec INTERFACE)
target_link_libraries(trellis_codec INTERFACE Trellis PkgConfig::TinyXML)
set_target_properties(trellis_codec PROPERTIES EXPORT_NAME codec)
install(TARGETS Trellis clipvault trellis_headers trellis_codec EXPORT Trellis
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/ TYPE INCLUDE)
install(DIRECTORY host/res host/Resources DESTINATION ${CMAKE_INSTALL_DATADIR}/trellis)

# find_package(Trellis) gives Trellis::Trellis and Trellis::clipvault, and Trellis::codec where TinyXML is found.
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Trellis)
install(EXPORT Trellis NAMESPACE Trellis:: FILE TrellisTargets.cmake DESTINATION ${package_dir})
install(FILES cmake/TrellisConfig.cmake DESTINATION ${package_dir})
write_basic_package_version_file(TrellisConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/TrellisConfigVersion.cmake DESTINATION ${package_dir})

# Installs <library, in lower case>.pc.
function(trellis_install_pkg_config library description)
  string(TOLOWER ${library} name)
  file(RELATIVE_PATH headers ${CMAKE_INSTALL_FULL_LIBDIR} ${CMAKE_INSTALL_FULL_INCLUDEDIR})
  configure_file(cmake/library.pc.in ${name}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${name}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endfunction()

trellis_install_pkg_config(Trellis "Network SDK and configuration dialog for a remote video recorder")
trellis_install_pkg_config(clipvault "Records, indexes, recycles and plays back AVI files")
