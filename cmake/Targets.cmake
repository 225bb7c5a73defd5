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
  target_sources(${name} INTERFACE
    "$<$<NOT:$<STREQUAL:$<TARGET_PROPERTY:TYPE>,OBJECT_LIBRARY>>:$<TARGET_OBJECTS:${name}>>")
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC Threads::Threads ${ARG_DEPENDS})
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
    target_link_libraries(${name} PUBLIC Qt5::Widgets)
  endif()
endfunction()

# trellis_add_library(<name> DEPENDS <target>...)
#
# A shared library of the given components, which shows only the symbols that exports.map beside it names. It links
# with no symbol left undefined, so that a missing definition fails its own link rather than a host's, except where the
# sanitizer's runtime goes into the executable alone (TRELLIS_LIBRARY_RUNTIME_IN_EXECUTABLE).
function(trellis_add_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  set(exports ${CMAKE_CURRENT_SOURCE_DIR}/exports.map)
  add_library(${name} SHARED)
  target_link_libraries(${name} PUBLIC trellis_headers PRIVATE ${ARG_DEPENDS})
  target_link_options(${name} PRIVATE LINKER:--version-script=${exports})
  if(NOT TRELLIS_LIBRARY_RUNTIME_IN_EXECUTABLE)
    target_link_options(${name} PRIVATE LINKER:--no-undefined)
  endif()
  set_target_properties(${name} PROPERTIES
    VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR} LINK_DEPENDS ${exports})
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

# The layers of the product, top first, as ARCHITECTURE.md lists them, each with the targets below it that it may link
# and whose files it may include. trellis_check_layers() stops the configuration where a target uses one that its row
# does not name, or the simulator, or where a row names one that is not below it.
set(TRELLIS_LAYERS
  "trellis-host:      Trellis"
  "Trellis:           trellis_pages netsdk_u7"
  "trellis_pages:     trellis_base"
  "trellis_base:"
  "netsdk_u7:         netsdk_vexo ryx_public"
  "netsdk_vexo:       netsdk_control netsdk_discovery netsdk_data netsdk_player netsdk_codec clipvault ryx_public ryx_thread_safety"
  "netsdk_control:    netsdk_data netsdk_player netsdk_codec ryx_public ryx_thread_safety"
  "netsdk_discovery:  netsdk_data netsdk_codec ryx_public ryx_thread_safety"
  "netsdk_data:       netsdk_player netsdk_codec clipvault ryx_public ryx_thread_safety"
  "netsdk_player:"
  "netsdk_codec:      ryx_public"
  "clipvault:         clipvault_core"
  "clipvault_core:    clipvault_avi clipvault_base ryx_thread_safety"
  "clipvault_avi:     clipvault_base ryx_thread_safety"
  "clipvault_base:    ryx_thread_safety"
  "ryx_public:        ryx_thread_safety"
  "ryx_thread_safety:")

# The parts that see one another only through the public headers: the rows of the components in the first folder name
# no target in the second but a shared library, whose only files of its own are those headers. So the pages see the
# SDK only through include/trellis/, and the SDK sees the store only through include/clipvault/, and libTrellis alone
# joins the pages to the SDK.
set(TRELLIS_BOUNDARIES
  "Trellis:     ryx-netsdk"
  "ryx-netsdk:  clipvault")

# trellis_limit_callers(FUNCTIONS <name>... UNITS <unit>... RULE <text>)
#
# Only the units given, each a file of the calling folder named without its suffix, so its header and its source, may
# call the functions among the files that the layers of that folder own. trellis_check_layers() stops the configuration
# where another calls one, with a message that ends in the rule.
function(trellis_limit_callers)
  cmake_parse_arguments(ARG "" "RULE" "FUNCTIONS;UNITS" ${ARGN})
  get_property(count GLOBAL PROPERTY TRELLIS_CALL_LIMITS)
  if(NOT count)
    set(count 0)
  endif()
  list(TRANSFORM ARG_UNITS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  set_property(GLOBAL PROPERTY TRELLIS_CALL_LIMIT_${count}_FOLDER ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL PROPERTY TRELLIS_CALL_LIMIT_${count}_FUNCTIONS ${ARG_FUNCTIONS})
  set_property(GLOBAL PROPERTY TRELLIS_CALL_LIMIT_${count}_UNITS ${ARG_UNITS})
  set_property(GLOBAL PROPERTY TRELLIS_CALL_LIMIT_${count}_RULE "${ARG_RULE}")
  math(EXPR count "${count} + 1")
  set_property(GLOBAL PROPERTY TRELLIS_CALL_LIMITS ${count})
endfunction()

# trellis_unwrap(<entry> <result> <faults>)
#
# The target or folder that a link or an include folder names. Those that hold only in the build tree are unwrapped,
# one that holds only once installed names nothing here, and any other generator expression, which could name a target
# on a condition that the check cannot weigh, is added to <faults> and gives nothing.
function(trellis_unwrap entry result faults)
  set(wrapped "^\\$<(LINK_ONLY|BUILD_INTERFACE|BUILD_LOCAL_INTERFACE):(.*)>$")
  while(entry MATCHES "${wrapped}")
    string(REGEX REPLACE "${wrapped}" "\\2" entry "${entry}")
  endwhile()
  if(entry MATCHES "^\\$<INSTALL_INTERFACE:.*>$")
    set(entry)
  elseif(entry MATCHES "\\$<")
    set(${faults} ${${faults}} "${entry}" PARENT_SCOPE)
    set(entry)
  endif()
  set(${result} "${entry}" PARENT_SCOPE)
endfunction()

# trellis_direct_links(<target> <result>)
#
# The targets that <target> names among its links and its interface's, unwrapped by trellis_unwrap(); a link that
# cannot be read is added to the caller's list of faults.
function(trellis_direct_links target result)
  set(found)
  get_target_property(links ${target} LINK_LIBRARIES)
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  foreach(entry IN LISTS links interface)
    set(unread)
    trellis_unwrap("${entry}" link unread)
    if(unread)
      list(APPEND faults "${target} links ${entry}, which the layer check cannot read")
    elseif(TARGET "${link}")
      list(APPEND found ${link})
    endif()
  endforeach()
  set(faults ${faults} PARENT_SCOPE)
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# trellis_include_roots(<target> <result>)
#
# The folders of the product that the compiler searches for the target's includes, in its order: the target's own, then
# those that its links bring, however indirectly. Imported targets bring only folders outside the product. A link or a
# folder that trellis_unwrap() cannot read is added to the caller's list of faults.
function(trellis_include_roots target result)
  set(roots)
  set(unread)
  set(seen)
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    trellis_unwrap("${current}" current unread)
    if(NOT TARGET "${current}" OR current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(imported ${current} IMPORTED)
    if(imported)
      continue()
    endif()
    if(current STREQUAL target)
      get_target_property(dirs ${current} INCLUDE_DIRECTORIES)
      get_target_property(links ${current} LINK_LIBRARIES)
    else()
      get_target_property(dirs ${current} INTERFACE_INCLUDE_DIRECTORIES)
      get_target_property(links ${current} INTERFACE_LINK_LIBRARIES)
    endif()
    foreach(dir IN LISTS dirs)
      trellis_unwrap("${dir}" dir unread)
      if(dir)
        list(APPEND roots ${dir})
      endif()
    endforeach()
    # A queue that ended in a property's NOTFOUND would read as false, and end the walk before its other entries.
    if(links)
      list(APPEND queue ${links})
    endif()
  endwhile()
  list(REMOVE_DUPLICATES roots)
  foreach(entry IN LISTS unread)
    list(APPEND faults "${target} reaches its includes through ${entry}, which the layer check cannot read")
  endforeach()
  set(faults ${faults} PARENT_SCOPE)
  set(${result} ${roots} PARENT_SCOPE)
endfunction()

# trellis_resolve_includes(<source> <roots> <names> <files>)
#
# The includes of a source as the compiler resolves them: a quoted one in the file's own folder first, then each in the
# roots in order. <names> gets what each names, and <files>, in the same order, the file that it finds, or - for none.
function(trellis_resolve_includes source roots names files)
  get_filename_component(here "${source}" DIRECTORY)
  file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]+[>\"]")
  set(named)
  set(found)
  foreach(include IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+).*" "\\1;\\2" include "${include}")
    list(GET include 0 quote)
    list(GET include 1 name)
    set(folders ${roots})
    if(quote STREQUAL "\"")
      list(PREPEND folders ${here})
    endif()
    set(file -)
    foreach(folder IN LISTS folders)
      if(EXISTS "${folder}/${name}")
        get_filename_component(file "${folder}/${name}" ABSOLUTE)
        break()
      endif()
    endforeach()
    list(APPEND named "${name}")
    list(APPEND found "${file}")
  endforeach()
  set(${names} ${named} PARENT_SCOPE)
  set(${files} ${found} PARENT_SCOPE)
endfunction()

# trellis_owned_files(<target> <result>)
#
# The files of the product that make a target: its sources, or the header set of a target that compiles nothing.
function(trellis_owned_files target result)
  get_target_property(folder ${target} SOURCE_DIR)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(sources ${target} HEADER_SET)
  else()
    get_target_property(sources ${target} SOURCES)
  endif()
  if(NOT sources)
    set(sources)
  endif()
  set(files)
  foreach(source IN LISTS sources)
    get_filename_component(source "${source}" ABSOLUTE BASE_DIR ${folder})
    string(FIND "${source}" "${PROJECT_BINARY_DIR}/" generated)
    if(generated EQUAL -1 AND EXISTS "${source}")
      list(APPEND files ${source})
    endif()
  endforeach()
  set(${result} ${files} PARENT_SCOPE)
endfunction()

# trellis_within(<path> <folder> <result>)
#
# Whether the path, absolute or from the project's root, is the folder or lies in it.
function(trellis_within path folder result)
  string(FIND "${path}/" "${folder}/" at)
  if(at EQUAL 0)
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

# trellis_folder_of(<target> <result>)
#
# The folder of the target's CMakeLists.txt, from the project's root.
function(trellis_folder_of target result)
  get_target_property(folder ${target} SOURCE_DIR)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${folder})
  set(${result} ${folder} PARENT_SCOPE)
endfunction()

# trellis_folder_targets(<folder> <result>)
#
# The targets that the folder and those below it make.
function(trellis_folder_targets folder result)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    trellis_folder_targets(${subfolder} more)
    list(APPEND targets ${more})
  endforeach()
  set(${result} ${targets} PARENT_SCOPE)
endfunction()

# trellis_qt_used(<target> <result>)
#
# The targets of Qt that a target links, itself or through targets outside the layers: a layer that it links is checked
# on its own.
function(trellis_qt_used target result)
  set(used)
  set(seen ${target})
  set(queue)
  foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(links ${target} ${property})
    if(links)
      list(APPEND queue ${links})
    endif()
  endforeach()
  while(queue)
    list(POP_FRONT queue entry)
    set(unread)
    trellis_unwrap("${entry}" link unread)
    if(NOT TARGET "${link}" OR link IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${link})
    if(link MATCHES "^Qt[0-9]*::")
      list(APPEND used ${link})
    elseif(NOT link IN_LIST layers)
      get_target_property(links ${link} INTERFACE_LINK_LIBRARIES)
      if(links)
        list(APPEND queue ${links})
      endif()
    endif()
  endwhile()
  set(${result} ${used} PARENT_SCOPE)
endfunction()

# Sets `refusal` to why the layer `target`, at `level` in `layers`, may not link or include `used`, or to nothing.
macro(trellis_refusal used verb)
  list(FIND layers "${used}" below)
  if("${used}" IN_LIST uses_of_${target})
    set(refusal)
  elseif(below EQUAL -1)
    set(refusal "which no library may ${verb}")
  elseif(below LESS_EQUAL level)
    set(refusal "which is not below ${target}")
  else()
    set(refusal "which the layer of ${target} does not name")
  endif()
endmacro()

# Stops the configuration where the product breaks a rule of its layers, and names the rule:
# - a target of the product has no layer, or links or includes a target that its layer does not name, or the simulator
#   or a test's code. An include is resolved to a file as the compiler resolves it, and the file belongs to the target
#   that it is a source of, so a folder may hold two targets. A file that belongs to none, such as a public header or
#   one of the system, limits nothing;
# - a row names a target that is not below its own, or one across a boundary of TRELLIS_BOUNDARIES;
# - a layer below those of Trellis/ uses Qt;
# - the simulator links or includes anything of the project outside simulator/;
# - a file calls a function that trellis_limit_callers() keeps to other units.
function(trellis_check_layers)
  set(faults)
  set(layers)
  foreach(row IN LISTS TRELLIS_LAYERS)
    string(REGEX REPLACE "^([^:]+):(.*)$" "\\1" target "${row}")
    string(REGEX REPLACE "^([^:]+):(.*)$" "\\2" uses "${row}")
    separate_arguments(uses_of_${target} UNIX_COMMAND "${uses}")
    list(APPEND layers ${target})
  endforeach()
  get_property(components GLOBAL PROPERTY TRELLIS_COMPONENTS)
  foreach(target IN LISTS layers)
    list(FIND layers ${target} level)
    foreach(used IN LISTS uses_of_${target})
      list(FIND layers ${used} below)
      if(below LESS_EQUAL level)
        list(APPEND faults "The layer of ${target} names ${used}, which is not below it")
      endif()
    endforeach()
  endforeach()

  foreach(boundary IN LISTS TRELLIS_BOUNDARIES)
    string(REGEX REPLACE "^([^:]+):[ ]*(.*)$" "\\1" inside "${boundary}")
    string(REGEX REPLACE "^([^:]+):[ ]*(.*)$" "\\2" beyond "${boundary}")
    foreach(target IN LISTS layers)
      trellis_folder_of(${target} folder)
      trellis_within(${folder} ${inside} in)
      if(NOT in OR NOT target IN_LIST components)
        continue()
      endif()
      foreach(used IN LISTS uses_of_${target})
        if(NOT TARGET ${used})
          continue()
        endif()
        trellis_folder_of(${used} folder)
        trellis_within(${folder} ${beyond} across)
        get_target_property(type ${used} TYPE)
        if(across AND NOT type STREQUAL "SHARED_LIBRARY")
          list(APPEND faults
            "The layer of ${target} names ${used} of ${beyond}/, which a component of ${inside}/ sees only through the public headers")
        endif()
      endforeach()
    endforeach()
  endforeach()

  foreach(component IN LISTS components)
    trellis_folder_of(${component} folder)
    if(NOT component IN_LIST layers AND NOT folder MATCHES "^(tests|simulator|bench|fuzz)(/|$)")
      message(FATAL_ERROR "${component} in ${folder} has no place in TRELLIS_LAYERS (cmake/Targets.cmake)")
    endif()
  endforeach()

  # Qt stops at the last layer of Trellis/.
  set(with_qt -1)
  foreach(target IN LISTS layers)
    trellis_folder_of(${target} folder)
    trellis_within(${folder} Trellis in)
    if(in)
      list(FIND layers ${target} with_qt)
    endif()
  endforeach()
  foreach(target IN LISTS layers)
    list(FIND layers ${target} level)
    if(level GREATER with_qt)
      trellis_qt_used(${target} qt)
      foreach(used IN LISTS qt)
        list(APPEND faults "${target} uses ${used}, but nothing below Trellis/ uses Qt")
      endforeach()
    endif()
  endforeach()

  # The lower of two targets that list one file owns it: the header set of ryx_thread_safety lies among ryx_public's.
  set(owners ${components} ${layers})
  list(REMOVE_DUPLICATES owners)
  set(ordered)
  foreach(target IN LISTS owners)
    if(NOT target IN_LIST layers)
      list(APPEND ordered ${target})
    endif()
  endforeach()
  list(APPEND ordered ${layers})
  foreach(target IN LISTS ordered)
    trellis_owned_files(${target} files_of_${target})
    foreach(file IN LISTS files_of_${target})
      set("owner_of_${file}" ${target})
    endforeach()
  endforeach()

  foreach(target IN LISTS layers)
    list(FIND layers ${target} level)
    trellis_include_roots(${target} roots)
    foreach(source IN LISTS files_of_${target})
      if(NOT "${owner_of_${source}}" STREQUAL target)
        continue()
      endif()
      trellis_resolve_includes(${source} "${roots}" names found)
      foreach(name file IN ZIP_LISTS names found)
        set(owner "${owner_of_${file}}")
        if(NOT owner OR owner STREQUAL target)
          continue()
        endif()
        trellis_refusal(${owner} include)
        if(refusal)
          file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${source})
          list(APPEND faults "${shown} of ${target} includes ${name} of ${owner}, ${refusal}")
        endif()
      endforeach()
    endforeach()

    trellis_direct_links(${target} links)
    foreach(link IN LISTS links)
      if(link STREQUAL target)
        continue()
      endif()
      # Of the targets outside the layers, only those of the simulator and the tests are refused.
      if(NOT link IN_LIST layers)
        get_target_property(imported ${link} IMPORTED)
        trellis_folder_of(${link} folder)
        if(imported OR NOT folder MATCHES "^(tests|simulator|bench|fuzz)(/|$)")
          continue()
        endif()
      endif()
      trellis_refusal(${link} link)
      if(refusal)
        list(APPEND faults "${target} links ${link}, ${refusal}")
      endif()
    endforeach()
  endforeach()

  # The simulator is a second reading of the protocol, so that a mistake in the product cannot cancel itself out.
  set(simulator ${PROJECT_SOURCE_DIR}/simulator)
  set(shares "but the simulator shares no code with the product")
  trellis_folder_targets(${simulator} simulator_targets)
  foreach(target IN LISTS simulator_targets)
    trellis_include_roots(${target} roots)
    trellis_owned_files(${target} sources)
    foreach(source IN LISTS sources)
      trellis_resolve_includes(${source} "${roots}" names found)
      foreach(name file IN ZIP_LISTS names found)
        trellis_within(${file} ${PROJECT_SOURCE_DIR} in_project)
        trellis_within(${file} ${PROJECT_BINARY_DIR} built)
        trellis_within(${file} ${simulator} own)
        if(in_project AND NOT built AND NOT own)
          file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${source})
          file(RELATIVE_PATH file ${PROJECT_SOURCE_DIR} ${file})
          list(APPEND faults "${shown} of ${target} includes ${file}, ${shares}")
        endif()
      endforeach()
    endforeach()
    trellis_direct_links(${target} links)
    foreach(link IN LISTS links)
      get_target_property(imported ${link} IMPORTED)
      get_target_property(folder ${link} SOURCE_DIR)
      trellis_within(${folder} ${simulator} own)
      if(NOT imported AND NOT own)
        list(APPEND faults "${target} links ${link}, ${shares}")
      endif()
    endforeach()
  endforeach()

  get_property(limits GLOBAL PROPERTY TRELLIS_CALL_LIMITS)
  if(limits)
    math(EXPR last "${limits} - 1")
    foreach(limit RANGE ${last})
      foreach(part FOLDER FUNCTIONS UNITS RULE)
        get_property(${part} GLOBAL PROPERTY TRELLIS_CALL_LIMIT_${limit}_${part})
      endforeach()
      foreach(target IN LISTS layers)
        get_target_property(folder ${target} SOURCE_DIR)
        trellis_within(${folder} ${FOLDER} in)
        if(NOT in)
          continue()
        endif()
        foreach(source IN LISTS files_of_${target})
          get_filename_component(unit ${source} DIRECTORY)
          get_filename_component(name ${source} NAME_WLE)
          if("${unit}/${name}" IN_LIST UNITS)
            continue()
          endif()
          foreach(function IN LISTS FUNCTIONS)
            file(STRINGS ${source} calls REGEX "(^|[^A-Za-z0-9_.>])${function}\\(")
            list(FILTER calls EXCLUDE REGEX "^[ \t]*(//|/?\\*)")
            if(calls)
              file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${source})
              list(APPEND faults "${shown} calls ${function}(), but ${RULE}")
            endif()
          endforeach()
        endforeach()
      endforeach()
    endforeach()
  endif()

  if(faults)
    list(REMOVE_DUPLICATES faults)
    list(JOIN faults "\n  " faults)
    message(FATAL_ERROR "Against the layers of the product (cmake/Targets.cmake):\n  ${faults}")
  endif()
endfunction()
