# Builds the web edition with Debian's emscripten.
# QUILTO_WEB_PREFIX: where tools/web/deps.sh installed SDL and the Ogg
# libraries built from Debian's sources (kept outside the checkout).
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

if(NOT QUILTO_WEB_PREFIX)
  if(DEFINED ENV{QUILTO_WEB_PREFIX})
    set(QUILTO_WEB_PREFIX "$ENV{QUILTO_WEB_PREFIX}")
  elseif(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
    set(QUILTO_WEB_PREFIX "$ENV{XDG_CACHE_HOME}/quilto-web/prefix")
  else()
    set(QUILTO_WEB_PREFIX "$ENV{HOME}/.cache/quilto-web/prefix")
  endif()
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUILTO_WEB_PREFIX)
# Before the sysroot, whose SDL2 package would fetch a port.
list(PREPEND CMAKE_FIND_ROOT_PATH "${QUILTO_WEB_PREFIX}")
set(CMAKE_PREFIX_PATH "${QUILTO_WEB_PREFIX}")

# Configure checks that run a program run it under node, whose built-in
# fetch would take the wasm file's path for a URL.
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch CACHE STRING "" FORCE)
