# Cross-compiles for Windows with MinGW-w64. VELMORA_CPU is i686 or x86_64.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VELMORA_CPU)

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${VELMORA_CPU})
set(CMAKE_C_COMPILER ${VELMORA_CPU}-w64-mingw32-gcc)
set(CMAKE_CXX_COMPILER ${VELMORA_CPU}-w64-mingw32-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${VELMORA_CPU}-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})

# Whatever we link needs nothing beside it but Windows.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -s")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static -s")

set(flags "-DWIN32_LEAN_AND_MEAN -DNOMINMAX")
if(VELMORA_CPU STREQUAL i686)
  # The same arithmetic as on 64 bits, and a stack aligned for it: 32-bit hosts promise only four bytes.
  string(APPEND flags " -msse2 -mfpmath=sse -mstackrealign")
endif()
set(CMAKE_C_FLAGS_INIT ${flags})
set(CMAKE_CXX_FLAGS_INIT ${flags})
