# What a Windows program of ours needs beside it to run: the Qt libraries, the plugins Qt loads
# from the folders it expects there, and the MinGW runtime the Qt libraries were linked with.
set(ONDULOR_QT_LIBRARIES Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport)
set(ONDULOR_QT_PLUGINS platforms Qt6::QWindowsIntegrationPlugin imageformats Qt6::QGifPlugin
                       styles Qt6::QWindowsVistaStylePlugin)
set(ONDULOR_MINGW_RUNTIME)
foreach(library libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
                  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  list(APPEND ONDULOR_MINGW_RUNTIME ${found})
endforeach()

# ondulor_windows_runtime(<name> <folder> [<plugin folder> <plugin target>]...): a target <name>
# that copies the libraries and plugins into <folder>, for programs started from there.
function(ondulor_windows_runtime name folder)
  set(commands COMMAND ${CMAKE_COMMAND} -E make_directory ${folder})
  foreach(library IN LISTS ONDULOR_QT_LIBRARIES)
    list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy_if_different
         $<TARGET_FILE:${library}> ${folder})
  endforeach()
  list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ONDULOR_MINGW_RUNTIME}
       ${folder})
  set(plugins ${ONDULOR_QT_PLUGINS} ${ARGN})
  while(plugins)
    list(POP_FRONT plugins kind plugin)
    list(APPEND commands COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}/${kind}
         COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${plugin}> ${folder}/${kind})
  endwhile()
  add_custom_target(${name} ALL ${commands} VERBATIM)
endfunction()

# The same files installed beside the program, for the zip a user unpacks.
function(ondulor_windows_install target)
  install(TARGETS ${target} RUNTIME DESTINATION .)
  foreach(library IN LISTS ONDULOR_QT_LIBRARIES)
    install(FILES $<TARGET_FILE:${library}> DESTINATION .)
  endforeach()
  install(FILES ${ONDULOR_MINGW_RUNTIME} DESTINATION .)
  set(plugins ${ONDULOR_QT_PLUGINS})
  while(plugins)
    list(POP_FRONT plugins kind plugin)
    install(FILES $<TARGET_FILE:${plugin}> DESTINATION ${kind})
  endwhile()
  install(FILES ${PROJECT_SOURCE_DIR}/resources/logo.gif ${PROJECT_SOURCE_DIR}/whatsnew.txt
          DESTINATION .)
endfunction()
