# Options and compiler settings that hold for every target.

option(VELMORA_TESTS "Build the tests" ON)
option(VELMORA_BENCHMARKS "Build the benchmarks" OFF)
option(VELMORA_FUZZER "Build the fuzzer of the file readers, with clang" OFF)
option(VELMORA_WERROR "Treat warnings as errors" OFF)
set(VELMORA_SANITIZE "" CACHE STRING "Value for -fsanitize=, such as 'thread'")
set(VELMORA_TOOLS_DIR "" CACHE PATH "A native build whose generators this build runs instead of compiling its own")

if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# Neither math option changes a result: nothing here reads errno or traps on floating-point exceptions.
add_compile_options(-Wall -Wextra -fno-math-errno -fno-trapping-math)
if(VELMORA_WERROR)
  add_compile_options(-Werror)
endif()
if(VELMORA_SANITIZE)
  add_compile_options(-fsanitize=${VELMORA_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${VELMORA_SANITIZE})
endif()
if(VELMORA_FUZZER)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
