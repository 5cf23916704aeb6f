# Code that differs by system lives in siblings: <name>_posix.cpp for Linux and the other
# POSIX systems, <name>_win.cpp for Windows, and <name>.cpp, when there is one, for what both
# share. ondulor_sources(<variable> <glob>...) lists the files the globs match, each build
# keeping the siblings of its own system only.
function(ondulor_sources variable)
  file(GLOB sources CONFIGURE_DEPENDS ${ARGN})
  if(WIN32)
    list(FILTER sources EXCLUDE REGEX "_posix\\.cpp$")
  else()
    list(FILTER sources EXCLUDE REGEX "_win\\.cpp$")
  endif()
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()
