# Run by "cmake --install" (and so by CPack) after the programs are in place: when they are
# stripped, the .comment and .note sections go too, as Debian's dh_strip removes them; CMake's
# strip keeps them. KAL_STRIP_FILES holds globs relative to the prefix.
if(NOT CMAKE_INSTALL_DO_STRIP)
  return()
endif()
foreach(pattern IN LISTS KAL_STRIP_FILES)
  file(GLOB files "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${pattern}")
  foreach(file IN LISTS files)
    execute_process(COMMAND "${KAL_STRIP}" --remove-section=.comment --remove-section=.note
                            "${file}" COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endforeach()
