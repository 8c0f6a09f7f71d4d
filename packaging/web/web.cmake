# The web edition: quilto.html, .js and .wasm, the page's script and its icon.
# The game's loops run as they are under asyncify, each present giving the
# browser its turn; no threads, which browsers give only to isolated pages.
set(web ${CMAKE_SOURCE_DIR}/platform/web)
set_target_properties(quilto PROPERTIES SUFFIX .html)
target_link_options(quilto PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=262144
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
  # emcc 3.1.6 fails writing a minified page
  -sMINIFY_HTML=0
  --js-library ${web}/library.js -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=quilto_page_needs
  --shell-file ${web}/page.html --pre-js ${web}/page.js)
set_property(TARGET quilto APPEND PROPERTY LINK_DEPENDS ${web}/page.html ${web}/page.js ${web}/library.js)
add_custom_command(TARGET quilto POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/packaging/icons/quilto-32.png
          ${CMAKE_BINARY_DIR}/quilto-32.png
  VERBATIM)
# Linked into the program itself, not through a library: nothing calls into
# it, it installs itself as the source of the fetched built-in files.
target_sources(quilto PRIVATE ${CMAKE_SOURCE_DIR}/platform/sdl/web/fetch/FetchedFiles.cpp
               ${CMAKE_BINARY_DIR}/gen/fetched_files.cpp)
