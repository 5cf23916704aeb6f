# Installing on a Linux desktop. The program reads and writes its files beside its own program
# file, so it gets a folder of its own, PREFIX/lib/ondulor, and PREFIX/bin/ondulor links to it;
# the program finds that folder through the link's real path.
set(ONDULOR_INSTALL_DIR lib/ondulor)

install(TARGETS ondulor RUNTIME DESTINATION ${ONDULOR_INSTALL_DIR})
# Qt from the system needs no run path; one from elsewhere is found where the build found it.
set_target_properties(ondulor PROPERTIES INSTALL_RPATH "" INSTALL_RPATH_USE_LINK_PATH ON)
install(FILES resources/logo.gif whatsnew.txt DESTINATION ${ONDULOR_INSTALL_DIR})

# A relative link keeps the installed tree movable (and works under DESTDIR).
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/desktop)
file(CREATE_LINK ../${ONDULOR_INSTALL_DIR}/ondulor ${CMAKE_CURRENT_BINARY_DIR}/desktop/ondulor
     SYMBOLIC)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/desktop/ondulor DESTINATION bin)

# The menu entry names the installed files by absolute path, so it carries the prefix configured
# here. Path= is the program's folder because "What's new ?" opens whatsnew.txt from the current
# directory.
set(program_dir ${CMAKE_INSTALL_PREFIX}/${ONDULOR_INSTALL_DIR})
# Exec= takes the program quoted, with \ " ` $ escaped inside the quotes and % doubled; every
# value then has its own backslashes doubled.
string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" exec "${program_dir}/ondulor")
string(REPLACE "%" "%%" exec "\"${exec}\"")
string(REPLACE "\\" "\\\\" ONDULOR_DESKTOP_EXEC "${exec}")
string(REPLACE "\\" "\\\\" ONDULOR_DESKTOP_PATH "${program_dir}")
configure_file(resources/ondulor.desktop.in desktop/ondulor.desktop @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/desktop/ondulor.desktop DESTINATION share/applications)

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  add_test(NAME desktop_entry
           COMMAND ${DESKTOP_FILE_VALIDATE} ${CMAKE_CURRENT_BINARY_DIR}/desktop/ondulor.desktop)
endif()

# The menu icon: one drawing, rendered at the sizes desktops look for.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_svg ${CMAKE_CURRENT_SOURCE_DIR}/resources/icons/ondulor.svg)
set(icon_pngs)
foreach(size 16 32 48 64 128 256)
  set(png ${CMAKE_CURRENT_BINARY_DIR}/desktop/${size}x${size}/ondulor.png)
  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/desktop/${size}x${size})
  add_custom_command(OUTPUT ${png} COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${icon_svg}
                     DEPENDS ${icon_svg} VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(ondulor_icons ALL DEPENDS ${icon_pngs})
install(FILES ${icon_svg} DESTINATION share/icons/hicolor/scalable/apps)
