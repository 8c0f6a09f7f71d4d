# Cross-builds the Windows edition on Debian with MinGW-w64.
# The -posix compilers, as only they give the C++ runtime std::thread.
# QUILTO_WINDOWS_PREFIX: where tools/windows/ installed the Windows SDL
# libraries built from Debian's sources (kept outside the checkout).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
# The C and C++ runtimes and the thread library linked into every program, so
# that only SDL's DLLs ship beside the game and the tests need no others.
# The stack protector and checked string calls live in MinGW's libssp, which
# the compiler adds to the link only when given the protector flag there too.
# No link time in the PE header, so that the same sources give the same files.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -fstack-protector-strong -Wl,--no-insert-timestamp")
set(CMAKE_SHARED_LINKER_FLAGS_INIT -Wl,--no-insert-timestamp)

if(NOT QUILTO_WINDOWS_PREFIX)
  if(DEFINED ENV{QUILTO_WINDOWS_PREFIX})
    set(QUILTO_WINDOWS_PREFIX "$ENV{QUILTO_WINDOWS_PREFIX}")
  elseif(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
    set(QUILTO_WINDOWS_PREFIX "$ENV{XDG_CACHE_HOME}/quilto-windows/prefix")
  else()
    set(QUILTO_WINDOWS_PREFIX "$ENV{HOME}/.cache/quilto-windows/prefix")
  endif()
endif()
# try_compile projects need to see it too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUILTO_WINDOWS_PREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 "${QUILTO_WINDOWS_PREFIX}")
set(CMAKE_PREFIX_PATH "${QUILTO_WINDOWS_PREFIX}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests and the asset checks run the Windows programs under Wine, finding
# SDL's DLLs in the prefix this build was configured with.
set(CMAKE_CROSSCOMPILING_EMULATOR env "QUILTO_WINDOWS_PREFIX=${QUILTO_WINDOWS_PREFIX}"
    "${CMAKE_CURRENT_LIST_DIR}/wine-run.sh")
