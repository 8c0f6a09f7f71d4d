# Installs one manual page (run by `cmake --install`): `page`, made by the
# build, with the copyright file's path filled in under this install's prefix,
# gzipped into `destination`. No time stamp or name in the gzip header, so
# that every install of the same sources gives the same bytes.
if(NOT IS_ABSOLUTE "${copyright}")
  set(copyright "${CMAKE_INSTALL_PREFIX}/${copyright}")
endif()
# roff: minus signs for the hyphens, as in the rest of the page, and \% so
# that the path is not hyphenated at the end of a line.
string(REPLACE "-" "\\-" copyright "${copyright}")
set(copyright "\\%${copyright}")
file(READ "${page}" text)
string(REPLACE "@QUILTO_COPYRIGHT_FILE@" "${copyright}" text "${text}")
get_filename_component(staging "${page}" DIRECTORY)
set(staged "${staging}/for-install/quilto.6")
file(WRITE "${staged}" "${text}")
execute_process(COMMAND gzip -9nf "${staged}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip could not compress ${staged}")
endif()
file(INSTALL "${staged}.gz" DESTINATION "${CMAKE_INSTALL_PREFIX}/${destination}")
