# The few shapes of target that the project has. Each takes the sources of the folder that calls it.

include(GoogleTest)

# What a host sees: the plain C headers under include/.
add_library(trellis_headers INTERFACE)
target_include_directories(trellis_headers INTERFACE $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>)

function(trellis_folder_sources result)
  file(GLOB sources CONFIGURE_DEPENDS *.c *.cpp *.h *.qrc)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# trellis_add_component(<name> [QT] [INCLUDE_ROOT <dir>] [SOURCES <file>...] [DEPENDS <target>...])
#
# An object library whose objects and include root travel to whatever links it, however indirectly.
function(trellis_add_component name)
  cmake_parse_arguments(ARG "QT" "INCLUDE_ROOT" "SOURCES;DEPENDS" ${ARGN})
  if(NOT ARG_INCLUDE_ROOT)
    set(ARG_INCLUDE_ROOT .)
  endif()
  get_filename_component(root ${ARG_INCLUDE_ROOT} ABSOLUTE)
  if(NOT ARG_SOURCES)
    trellis_folder_sources(ARG_SOURCES)
  endif()
  add_library(${name} OBJECT ${ARG_SOURCES})
  set_property(GLOBAL APPEND PROPERTY TRELLIS_COMPONENTS ${name})
  # Others include its headers as "<prefix>/<header>", where the prefix is its folder as seen from its include root.
  file(RELATIVE_PATH prefix ${root} ${CMAKE_CURRENT_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES TRELLIS_INCLUDE_PREFIX "${prefix}")
  target_sources(${name} INTERFACE
    "$<$<NOT:$<STREQUAL:$<TARGET_PROPERTY:TYPE>,OBJECT_LIBRARY>>:$<TARGET_OBJECTS:${name}>>")
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC Threads::Threads ${ARG_DEPENDS})
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
    target_link_libraries(${name} PUBLIC Qt5::Widgets)
  endif()
endfunction()

# trellis_add_tests(<label> [NAME <name>] [DEPENDS <target>...])
#
# Builds bin/<name>_tests, by default named after the label, and registers each of its cases under that CTest label.
function(trellis_add_tests label)
  cmake_parse_arguments(ARG "" "NAME" "DEPENDS" ${ARGN})
  if(NOT ARG_NAME)
    set(ARG_NAME ${label})
  endif()
  trellis_folder_sources(sources)
  add_executable(${ARG_NAME}_tests ${sources})
  target_link_libraries(${ARG_NAME}_tests PRIVATE ${ARG_DEPENDS} test_support GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${ARG_NAME}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    TEST_PREFIX ${label}. PROPERTIES LABELS ${label} TIMEOUT 180)
endfunction()

# trellis_add_benchmark(<name> [DEPENDS <target>...])
#
# Builds bin/<name>_bench from <name>_bench.cpp.
function(trellis_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  add_executable(${name}_bench ${name}_bench.cpp)
  target_link_libraries(${name}_bench PRIVATE ${ARG_DEPENDS} bench_main)
endfunction()

# trellis_add_fuzzer(<name> LABEL <label> [DEPENDS <target>...])
#
# Builds bin/<name>_fuzz from <name>_fuzz.cpp. With TRELLIS_FUZZ it is a libFuzzer program; otherwise it is a test
# that replays the inputs in corpus/<name>/.
function(trellis_add_fuzzer name)
  cmake_parse_arguments(ARG "" "LABEL" "DEPENDS" ${ARGN})
  add_executable(${name}_fuzz ${name}_fuzz.cpp)
  target_link_libraries(${name}_fuzz PRIVATE ${ARG_DEPENDS})
  if(TRELLIS_FUZZ)
    target_link_options(${name}_fuzz PRIVATE -fsanitize=fuzzer)
  else()
    target_sources(${name}_fuzz PRIVATE replay_main.cpp)
    add_test(NAME ${ARG_LABEL}.replay_${name} COMMAND ${name}_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
    set_tests_properties(${ARG_LABEL}.replay_${name} PROPERTIES LABELS ${ARG_LABEL})
  endif()
endfunction()

# The layers of the product, top first, as ARCHITECTURE.md lists them. A target links and includes only targets of the
# layers below its own, and none links the simulator; trellis_check_layers() stops the configuration where one does.
set(TRELLIS_LAYERS
  trellis-host
  Trellis
  trellis_pages
  trellis_base
  netsdk_u7
  netsdk_vexo
  netsdk_control
  netsdk_discovery
  netsdk_data
  netsdk_player
  netsdk_codec
  clipvault
  clipvault_core
  clipvault_avi
  clipvault_base
  ryx_public
  ryx_thread_safety)

function(trellis_check_layers)
  get_property(components GLOBAL PROPERTY TRELLIS_COMPONENTS)
  foreach(component IN LISTS components)
    get_target_property(folder ${component} SOURCE_DIR)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${folder})
    if(NOT component IN_LIST TRELLIS_LAYERS AND NOT folder MATCHES "^(tests|simulator|bench|fuzz)(/|$)")
      message(FATAL_ERROR "${component} in ${folder} has no place in TRELLIS_LAYERS (cmake/Targets.cmake)")
    endif()
  endforeach()
  foreach(target IN LISTS TRELLIS_LAYERS)
    get_target_property(prefix ${target} TRELLIS_INCLUDE_PREFIX)
    if(prefix)
      set(layer_of_${prefix} ${target})
    endif()
  endforeach()
  foreach(target IN LISTS TRELLIS_LAYERS)
    list(FIND TRELLIS_LAYERS ${target} level)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
      if(NOT IS_ABSOLUTE "${source}" OR NOT EXISTS "${source}")
        continue()
      endif()
      file(STRINGS ${source} includes REGEX "^#include \"[^\"/]+/")
      foreach(include IN LISTS includes)
        string(REGEX REPLACE "^#include \"([^\"/]+)/.*" "\\1" prefix "${include}")
        set(owner "${layer_of_${prefix}}")
        list(FIND TRELLIS_LAYERS "${owner}" below)
        if(owner AND NOT owner STREQUAL target AND below LESS_EQUAL level)
          message(FATAL_ERROR "${source} includes a header of ${owner}, which is not below ${target}")
        endif()
      endforeach()
    endforeach()
    get_target_property(links ${target} LINK_LIBRARIES)
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    foreach(link IN LISTS links interface)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      list(FIND TRELLIS_LAYERS "${link}" below)
      if(link STREQUAL "simulator")
        message(FATAL_ERROR "${target} links the simulator, which no library may link")
      elseif(below GREATER_EQUAL 0 AND below LESS_EQUAL level)
        message(FATAL_ERROR "${target} links ${link}, which is not below it (TRELLIS_LAYERS in cmake/Targets.cmake)")
      endif()
    endforeach()
  endforeach()
endfunction()
