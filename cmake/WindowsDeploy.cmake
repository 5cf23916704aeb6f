# What a Windows program of ours needs beside it to run: the Qt libraries, the plugins Qt loads
# from the folders it expects there, and the MinGW runtime the Qt libraries were linked with.
# They are placed stripped of their debugging sections, which are more than a third of their
# size and of no use to a user.
set(ONDULOR_QT_LIBRARIES Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport)
set(ONDULOR_QT_PLUGINS platforms Qt6::QWindowsIntegrationPlugin imageformats Qt6::QGifPlugin
                       styles Qt6::QWindowsVistaStylePlugin)
set(ONDULOR_MINGW_RUNTIME)
foreach(library libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
                  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  list(APPEND ONDULOR_MINGW_RUNTIME ${found})
endforeach()

# The file an imported Qt target stands for (Qt for Windows is built as a release).
function(ondulor_imported_file variable target)
  get_target_property(file ${target} IMPORTED_LOCATION_RELEASE)
  if(NOT file)
    get_target_property(file ${target} IMPORTED_LOCATION)
  endif()
  set(${variable} ${file} PARENT_SCOPE)
endfunction()

# ondulor_runtime_files(<variable> [<plugin folder> <plugin target>]...): the files of the
# runtime, each as "<file>|<folder beside the program, . for its own>".
function(ondulor_runtime_files variable)
  set(files)
  foreach(library IN LISTS ONDULOR_QT_LIBRARIES)
    ondulor_imported_file(file ${library})
    list(APPEND files "${file}|.")
  endforeach()
  foreach(file IN LISTS ONDULOR_MINGW_RUNTIME)
    list(APPEND files "${file}|.")
  endforeach()
  set(plugins ${ONDULOR_QT_PLUGINS} ${ARGN})
  while(plugins)
    list(POP_FRONT plugins kind plugin)
    ondulor_imported_file(file ${plugin})
    list(APPEND files "${file}|${kind}")
  endwhile()
  set(${variable} ${files} PARENT_SCOPE)
endfunction()

# ondulor_windows_runtime(<name> <folder> [<plugin folder> <plugin target>]...): a target <name>
# that puts the libraries and plugins, stripped, into <folder>, for programs started from there;
# each again only when its source changed. A file another such target already puts there is
# left to that one.
function(ondulor_windows_runtime name folder)
  ondulor_runtime_files(files ${ARGN})
  get_property(placed GLOBAL PROPERTY ONDULOR_RUNTIME_PLACED)
  set(outputs)
  foreach(entry IN LISTS files)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 source)
    list(GET entry 1 kind)
    cmake_path(GET source FILENAME file_name)
    set(output ${folder}/${kind}/${file_name})
    cmake_path(NORMAL_PATH output)
    if(NOT output IN_LIST placed)
      add_custom_command(OUTPUT ${output}
                         COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}/${kind}
                         COMMAND ${CMAKE_STRIP} --strip-debug -o ${output} ${source}
                         DEPENDS ${source} VERBATIM)
      list(APPEND placed ${output})
      list(APPEND outputs ${output})
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY ONDULOR_RUNTIME_PLACED ${placed})
  add_custom_target(${name} ALL DEPENDS ${outputs})
endfunction()

# ondulor_windows_program(<target>): the program file itself is stripped as it is linked, and
# whatsnew.txt and the licence (as LICENSE.txt, which Windows opens) get Windows line ends
# beside it, so that every Notepad shows their lines; Qt's catalogues go to translations/.
function(ondulor_windows_program target)
  add_custom_command(TARGET ${target} POST_BUILD
                     COMMAND ${CMAKE_STRIP} --strip-debug $<TARGET_FILE:${target}> VERBATIM)
  ondulor_qt_catalogues(catalogues)
  file(COPY ${catalogues} DESTINATION ${CMAKE_CURRENT_BINARY_DIR}/translations)
  foreach(pair IN ITEMS "whatsnew.txt|whatsnew.txt" "LICENSE|LICENSE.txt")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 source)
    list(GET pair 1 shipped)
    set(source ${PROJECT_SOURCE_DIR}/${source})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    file(READ ${source} text)
    string(REPLACE "\r\n" "\n" text "${text}")
    string(REPLACE "\n" "\r\n" text "${text}")
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${shipped}.crlf "${text}")
    configure_file(${CMAKE_CURRENT_BINARY_DIR}/${shipped}.crlf ${CMAKE_CURRENT_BINARY_DIR}/${shipped}
                   COPYONLY)
  endforeach()
endfunction()

# Qt's own texts in the interface languages other than English, for translations/ beside the
# program (platform/QtTranslations.cpp): the catalogues of this Qt version that Debian packages
# (qt6-translations-l10n), qtbase_<code>.qm, or qt_<code>.qm for a language without one.
set(ONDULOR_QT_CATALOGUE_DIR /usr/share/qt6/translations CACHE PATH
    "Where Qt's translations of its own texts are found")
function(ondulor_qt_catalogues variable)
  set(languages ${PROJECT_SOURCE_DIR}/translations/languages)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${languages})
  file(STRINGS ${languages} lines ENCODING UTF-8 REGEX "^[A-Za-z]")
  set(found)
  foreach(line IN LISTS lines)
    string(REGEX MATCH "^[A-Za-z_]+" code "${line}")
    if(code STREQUAL "en")
      continue()
    endif()
    set(file_for_code)
    foreach(catalogue qtbase qt)
      if(NOT file_for_code AND EXISTS ${ONDULOR_QT_CATALOGUE_DIR}/${catalogue}_${code}.qm)
        set(file_for_code ${ONDULOR_QT_CATALOGUE_DIR}/${catalogue}_${code}.qm)
      endif()
    endforeach()
    if(NOT file_for_code)
      message(FATAL_ERROR "No Qt catalogue for ${code} in ${ONDULOR_QT_CATALOGUE_DIR}: "
                          "install qt6-translations-l10n")
    endif()
    list(APPEND found ${file_for_code})
  endforeach()
  set(${variable} ${found} PARENT_SCOPE)
endfunction()

# The same files installed beside the program, for the zip a user unpacks and the setup.
function(ondulor_windows_install target)
  install(TARGETS ${target} RUNTIME DESTINATION .)
  ondulor_runtime_files(files)
  foreach(entry IN LISTS files)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 source)
    list(GET entry 1 kind)
    cmake_path(GET source FILENAME file_name)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${kind}/${file_name} DESTINATION ${kind})
  endforeach()
  install(FILES ${PROJECT_SOURCE_DIR}/resources/logo.gif ${CMAKE_CURRENT_BINARY_DIR}/whatsnew.txt
                ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt DESTINATION .)
  ondulor_qt_catalogues(catalogues)
  install(FILES ${catalogues} DESTINATION translations)
endfunction()
