# Language level, warnings, sanitizers and output folders, the same for every target.

option(TRELLIS_TESTS "Build the tests, benchmarks and fuzz targets" ON)
option(TRELLIS_FUZZ "Link the fuzz targets with libFuzzer (needs clang)" OFF)
set(TRELLIS_SANITIZERS "" CACHE STRING "Value for -fsanitize=, or empty for none")

set(CMAKE_C_STANDARD 11)
set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Werror)

if(TRELLIS_SANITIZERS)
  add_compile_options(-fsanitize=${TRELLIS_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer -O1 -g1)
  add_link_options(-fsanitize=${TRELLIS_SANITIZERS})
endif()
if(TRELLIS_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
# Clang links the runtime of a sanitizer, and the fuzzer's coverage hooks, into executables alone, so a shared library
# leaves those symbols undefined. With -shared-libsan the libraries would link, but the fuzzers then refuse to start,
# since their own runtime puts the C++ library ahead of the sanitizer's.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND (TRELLIS_SANITIZERS OR TRELLIS_FUZZ))
  set(TRELLIS_LIBRARY_RUNTIME_IN_EXECUTABLE ON)
else()
  set(TRELLIS_LIBRARY_RUNTIME_IN_EXECUTABLE OFF)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
