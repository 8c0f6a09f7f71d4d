# The Windows program around the game, for the cross build with
# tools/windows/mingw-w64.cmake; included from the top-level CMakeLists.txt in
# place of the Linux packaging.
enable_language(RC)
find_program(QUILTO_PYTHON python3 REQUIRED)
set(win ${CMAKE_CURRENT_LIST_DIR})
set(winout ${CMAKE_BINARY_DIR}/packaging/windows)

# A GUI program: no console window opens with it (main.cpp attaches to the
# console of a shell that started it, for --help and --version).
set_target_properties(quilto PROPERTIES WIN32_EXECUTABLE ON)

# The static Ogg decoder: libvorbisfile needs libvorbis, and both need libogg,
# each after the one that uses it.
find_library(QUILTO_VORBIS_LIBRARY vorbis REQUIRED)
find_library(QUILTO_OGG_LIBRARY ogg REQUIRED)
target_link_libraries(quilto_sdl PUBLIC ${QUILTO_VORBIS_LIBRARY} ${QUILTO_OGG_LIBRARY})

# ---- resources: the icon, the manifest, the version from project()
set(icon_sizes 16 32 48 64 128 256)
set(icon_pngs "")
foreach(size IN LISTS icon_sizes)
  list(APPEND icon_pngs ${CMAKE_SOURCE_DIR}/packaging/icons/quilto-${size}.png)
endforeach()
set(QUILTO_ICO ${winout}/quilto.ico)
set(QUILTO_MANIFEST ${winout}/quilto.manifest)
add_custom_command(OUTPUT ${QUILTO_ICO}
                   COMMAND ${QUILTO_PYTHON} ${win}/make_ico.py ${QUILTO_ICO} ${icon_pngs}
                   DEPENDS ${win}/make_ico.py ${icon_pngs} VERBATIM)
configure_file(${win}/quilto.manifest.in ${QUILTO_MANIFEST} @ONLY)
configure_file(${win}/quilto.rc.in ${winout}/quilto.rc @ONLY)
set_source_files_properties(${winout}/quilto.rc PROPERTIES OBJECT_DEPENDS "${QUILTO_ICO};${QUILTO_MANIFEST}")
target_sources(quilto PRIVATE ${winout}/quilto.rc)

# ---- the DLLs beside the program, so that it starts from the build folder
set(QUILTO_WINDOWS_DLLS "")
foreach(name SDL2 SDL2_image SDL2_mixer)
  find_file(QUILTO_${name}_DLL ${name}.dll PATH_SUFFIXES bin REQUIRED)
  list(APPEND QUILTO_WINDOWS_DLLS ${QUILTO_${name}_DLL})
endforeach()
add_custom_command(TARGET quilto POST_BUILD
                   COMMAND ${CMAKE_COMMAND} -E copy_if_different ${QUILTO_WINDOWS_DLLS} $<TARGET_FILE_DIR:quilto>
                   VERBATIM)

# ---- what the zip holds: `cmake --install` into a folder, flat
# Text files with Windows line ends, for any editor there.
configure_file(${win}/README.txt.in ${winout}/README.txt @ONLY NEWLINE_STYLE WIN32)
configure_file(${CMAKE_SOURCE_DIR}/LICENSE ${winout}/LICENSE.txt @ONLY NEWLINE_STYLE WIN32)
get_filename_component(libs_prefix ${QUILTO_SDL2_DLL} DIRECTORY)
get_filename_component(libs_prefix ${libs_prefix} DIRECTORY)
foreach(lib SDL2 SDL2_image SDL2_mixer)
  configure_file(${libs_prefix}/share/licenses/${lib}/LICENSE.txt ${winout}/licences/${lib}.txt
                 @ONLY NEWLINE_STYLE WIN32)
endforeach()
foreach(lib libogg libvorbis)
  configure_file(${libs_prefix}/share/licenses/${lib}/COPYING ${winout}/licences/${lib}.txt
                 @ONLY NEWLINE_STYLE WIN32)
endforeach()
# The linked-in thread library and runtime start code of MinGW-w64.
if(EXISTS /usr/share/doc/mingw-w64-common/copyright)
  configure_file(/usr/share/doc/mingw-w64-common/copyright ${winout}/licences/mingw-w64.txt
                 COPYONLY)
endif()

install(CODE "set(CMAKE_INSTALL_DO_STRIP 1)")
install(TARGETS quilto RUNTIME DESTINATION .)
install(FILES ${QUILTO_WINDOWS_DLLS} ${winout}/README.txt ${winout}/LICENSE.txt DESTINATION .)
install(DIRECTORY ${winout}/licences DESTINATION .)
