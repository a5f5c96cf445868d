# Puts a file's bytes into a target, whose sources then read them as
#
#   #include "embedded/<name>.h"
#   std::string_view bytes = velmora::embedded::<name>();
function(velmora_embed target name file)
  cmake_path(ABSOLUTE_PATH file)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/embedded)
  if(WIN32)
    set(section ".rdata")
  else()
    set(section ".rodata")
  endif()

  file(CONFIGURE OUTPUT ${folder}/${name}.h @ONLY CONTENT [[
#pragma once
#include <string_view>
namespace velmora::embedded {
std::string_view @name@();
}
]])
  file(CONFIGURE OUTPUT ${folder}/${name}.cpp @ONLY CONTENT [[
#include "@name@.h"
asm(R"(.section @section@
.balign 16
@name@_begin: .incbin "@file@"
@name@_end:
.text)");
extern const char begin[] asm("@name@_begin");
extern const char end[] asm("@name@_end");
std::string_view velmora::embedded::@name@() { return {begin, end}; }
]])

  set_source_files_properties(${folder}/${name}.cpp PROPERTIES OBJECT_DEPENDS ${file} COMPILE_OPTIONS -fno-lto)
  target_sources(${target} PRIVATE ${folder}/${name}.cpp)
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
