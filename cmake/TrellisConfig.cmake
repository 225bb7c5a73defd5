# find_package(Trellis) gives Trellis::Trellis and Trellis::clipvault, which are plain C, and Trellis::codec, the
# codec's C++ interface, which needs TinyXML and is usable only where pkg-config finds that.
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(TinyXML QUIET IMPORTED_TARGET tinyxml)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/TrellisTargets.cmake)
