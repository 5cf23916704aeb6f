# Installing on a Linux desktop, for `make install` and for the Debian package. The program reads
# its files beside its own program file, so it gets a folder of its own, PREFIX/lib/ondulor, and
# PREFIX/bin/ondulor links to it; the program finds that folder through the link's real path.
# The desktop entry, the icons and the metainfo are named by the application id.
set(ONDULOR_INSTALL_DIR lib/ondulor)

# A program installed into a prefix of the system's never writes its own folder, which belongs
# to the package manager or the administrator: each user's settings, root's too, go to the user's
# own folder. The program knows it by the folder it runs from, so the same build still keeps its
# settings beside itself in the build folder, in ~/.local or copied onto a stick.
set(ONDULOR_SYSTEM_PREFIXES /usr /usr/local
    CACHE STRING "Install prefixes where the program is the system's and never writes its folder")
set(system_folders ${ONDULOR_SYSTEM_PREFIXES})
list(TRANSFORM system_folders APPEND /${ONDULOR_INSTALL_DIR}/)
list(JOIN system_folders : system_folders)
target_compile_definitions(ondulor_settings
                           PRIVATE ONDULOR_SYSTEM_PROGRAM_FOLDERS="${system_folders}")

install(TARGETS ondulor RUNTIME DESTINATION ${ONDULOR_INSTALL_DIR})
# Qt from the system needs no run path; one from elsewhere is found where the build found it.
set_target_properties(ondulor PROPERTIES INSTALL_RPATH "" INSTALL_RPATH_USE_LINK_PATH ON)
install(FILES resources/logo.gif whatsnew.txt DESTINATION ${ONDULOR_INSTALL_DIR})

# A relative link keeps the installed tree movable (and works under DESTDIR).
set(desktop_dir ${CMAKE_CURRENT_BINARY_DIR}/desktop)
file(MAKE_DIRECTORY ${desktop_dir})
file(CREATE_LINK ../${ONDULOR_INSTALL_DIR}/ondulor ${desktop_dir}/ondulor SYMBOLIC)
install(FILES ${desktop_dir}/ondulor DESTINATION bin)

# The menu entry names the program by absolute path, so it is written for the prefix being
# installed into.
set(desktop_entry ${ONDULOR_APP_ID}.desktop)
include(${CMAKE_CURRENT_LIST_DIR}/DesktopEntry.cmake)
install(CODE "
  include([[${CMAKE_CURRENT_LIST_DIR}/DesktopEntry.cmake]])
  ondulor_write_desktop_entry([[${desktop_dir}/installed/${desktop_entry}]]
                              \"\${CMAKE_INSTALL_PREFIX}/${ONDULOR_INSTALL_DIR}\" ${ONDULOR_APP_ID}
                              ${ONDULOR_APP_NAME})
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\" TYPE FILE
       FILES [[${desktop_dir}/installed/${desktop_entry}]])
")

# The same entry, for a prefix with characters that need escaping, checked by the validator.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  ondulor_write_desktop_entry(${desktop_dir}/check/${desktop_entry}
                              "/opt/my \"50%\" `$apps\\/ondulor" ${ONDULOR_APP_ID}
                              ${ONDULOR_APP_NAME})
  add_test(NAME desktop_entry
           COMMAND ${DESKTOP_FILE_VALIDATE} ${desktop_dir}/check/${desktop_entry})
endif()

# The menu icon: one drawing, rendered at the sizes desktops look for. Only an install needs
# them, so only `make install` and `make package` build them (the target ondulor_icons), and
# only they need rsvg-convert (librsvg2-bin).
find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  set(RSVG_CONVERT rsvg-convert)
endif()
set(icon_svg ${CMAKE_CURRENT_SOURCE_DIR}/resources/icons/ondulor.svg)
set(icon_pngs)
foreach(size 16 32 48 64 128 256)
  set(png ${desktop_dir}/${size}x${size}/${ONDULOR_APP_ID}.png)
  file(MAKE_DIRECTORY ${desktop_dir}/${size}x${size})
  add_custom_command(OUTPUT ${png} COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${icon_svg}
                     DEPENDS ${icon_svg} VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(ondulor_icons DEPENDS ${icon_pngs})
install(FILES ${icon_svg} DESTINATION share/icons/hicolor/scalable/apps
        RENAME ${ONDULOR_APP_ID}.svg)

# The release history, written once in whatsnew.txt: the metainfo's releases and the package's
# changelog are made from it whenever it changes.
set(releases_script ${CMAKE_CURRENT_LIST_DIR}/releases.py)
set(doc_dir ${desktop_dir}/doc)
file(MAKE_DIRECTORY ${doc_dir})
execute_process(
  COMMAND ${Python3_EXECUTABLE} ${releases_script} ${PROJECT_SOURCE_DIR}/whatsnew.txt
          ${PROJECT_VERSION} ${ONDULOR_MAINTAINER} ${desktop_dir}/releases.xml
          ${doc_dir}/changelog.gz
  RESULT_VARIABLE releases_result)
if(NOT releases_result EQUAL 0)
  message(FATAL_ERROR "The release history could not be read from whatsnew.txt")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/whatsnew.txt
                                                               ${releases_script})
file(READ ${desktop_dir}/releases.xml ONDULOR_RELEASES)
string(REGEX MATCH "date=\"([0-9-]+)\"" release_date "${ONDULOR_RELEASES}")
set(ONDULOR_RELEASE_DATE ${CMAKE_MATCH_1})

# What software centres show: name, summary, licence, screenshot and the releases.
configure_file(${CMAKE_CURRENT_LIST_DIR}/metainfo.xml.in
               ${desktop_dir}/${ONDULOR_APP_ID}.metainfo.xml @ONLY)
install(FILES ${desktop_dir}/${ONDULOR_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# The licence in the form Debian reads, and the manual page, compressed as Debian asks: at the
# highest level, without a name or time stamp.
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${doc_dir}/copyright @ONLY)
install(FILES ${doc_dir}/copyright ${doc_dir}/changelog.gz DESTINATION share/doc/ondulor)
configure_file(${CMAKE_CURRENT_LIST_DIR}/ondulor.1.in ${doc_dir}/ondulor.1 @ONLY)
execute_process(COMMAND gzip -9nc ${doc_dir}/ondulor.1 OUTPUT_FILE ${doc_dir}/ondulor.1.gz
                RESULT_VARIABLE gzip_result)
if(NOT gzip_result EQUAL 0)
  message(FATAL_ERROR "The manual page could not be compressed")
endif()
install(FILES ${doc_dir}/ondulor.1.gz DESTINATION share/man/man1)
