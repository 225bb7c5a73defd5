# Configures a copy of the product, with a line appended to one of its files or to each of two, and checks that the
# configuration stops with the fault given, or passes when none is given.
#
#   cmake -DSOURCE=<project> -DWORK=<scratch folder>
#         -DROW=<file that sets FILE, LINE, AND_FILE, AND_LINE and FAULT, each maybe empty>
#         -DGENERATOR=<generator> -DC_COMPILER=<path> -DCXX_COMPILER=<path> -P configure-copy.cmake

include(${ROW})
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/source)
foreach(part CMakeLists.txt cmake include Trellis clipvault ryx-netsdk ryx-public simulator host)
  file(COPY ${SOURCE}/${part} DESTINATION ${WORK}/source)
endforeach()
set(changes)
if(FILE)
  file(APPEND ${WORK}/source/${FILE} "${LINE}\n")
  set(changes "\"${LINE}\" in ${FILE}")
endif()
if(AND_FILE)
  file(APPEND ${WORK}/source/${AND_FILE} "${AND_LINE}\n")
  string(APPEND changes " and \"${AND_LINE}\" in ${AND_FILE}")
endif()

execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${WORK}/source -B ${WORK}/build -G ${GENERATOR} -DTRELLIS_TESTS=OFF
          -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(REMOVE_RECURSE ${WORK})

if(NOT FAULT AND NOT result EQUAL 0)
  message(FATAL_ERROR "The copy does not configure:\n${output}")
elseif(FAULT AND result EQUAL 0)
  message(FATAL_ERROR "The copy configures with ${changes}")
elseif(FAULT)
  string(FIND "${output}" "\n    ${FAULT}\n" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "The configuration stops without naming \"${FAULT}\":\n${output}")
  endif()
endif()
