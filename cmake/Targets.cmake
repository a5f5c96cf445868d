# The kinds of target in this project. Each takes SOURCES, and in USES the targets that it may include.

# One layer of src/, as the static library velmora_<name>.
function(velmora_library name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;USES")
  add_library(velmora_${name} STATIC ${ARG_SOURCES})
  target_include_directories(velmora_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(velmora_${name} PUBLIC ${ARG_USES})
endfunction()

# Lets the linker inline across the files of these libraries, whose small functions run for every voice and frame.
# Only GCC's release build for Linux does so. There, whatever links them needs no option for it.
function(velmora_optimize_at_link_time)
  if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_BUILD_TYPE STREQUAL Release AND NOT VELMORA_SANITIZE AND NOT WIN32)
    set_target_properties(${ARGN} PROPERTIES INTERPROCEDURAL_OPTIMIZATION ON)
  endif()
endfunction()

# A program that runs during the build. Cross and sanitizer builds borrow it from VELMORA_TOOLS_DIR.
function(velmora_generator name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;USES")
  if(VELMORA_TOOLS_DIR)
    add_executable(${name} IMPORTED GLOBAL)
    set_target_properties(${name} PROPERTIES IMPORTED_LOCATION ${VELMORA_TOOLS_DIR}/bin/${name})
  else()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_USES})
  endif()
endfunction()

# The test program <name>_tests. CTest runs it with the ENVIRONMENT setting NAME=VALUE, if one is given.
function(velmora_test name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "ENVIRONMENT" "SOURCES;USES")
  add_executable(${name}_tests ${ARG_SOURCES})
  target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name}_tests PRIVATE ${ARG_USES} velmora_test_isolation GTest::gmock GTest::gtest_main)
  set(properties TIMEOUT 600)
  if(ARG_ENVIRONMENT)
    list(APPEND properties ENVIRONMENT ${ARG_ENVIRONMENT})
  endif()
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES ${properties})
endfunction()

# The benchmark program <name>_bench.
function(velmora_benchmark name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;USES")
  add_executable(${name}_bench ${ARG_SOURCES})
  target_link_libraries(${name}_bench PRIVATE ${ARG_USES} velmora_figures)
endfunction()
