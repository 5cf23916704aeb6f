# ondulor_version_block(<target>): compiles the version block, the main icon and the application
# manifest into a Windows program; its FileVersion is ONDULOR_VERSION.
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH ONDULOR_RESOURCES_DIR)
cmake_path(APPEND ONDULOR_RESOURCES_DIR resources)

function(ondulor_version_block target)
  string(REPLACE "." "," ONDULOR_VERSION_COMMAS ${ONDULOR_VERSION})
  set(ONDULOR_FILE_NAME ${target}.exe)
  set(ONDULOR_MANIFEST_NAME Ondulor.${target})
  set(ONDULOR_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest)
  configure_file(${ONDULOR_RESOURCES_DIR}/ondulor.manifest.in ${ONDULOR_MANIFEST} @ONLY)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${ONDULOR_RESOURCES_DIR}/ondulor.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_property(SOURCE ${rc} APPEND PROPERTY OBJECT_DEPENDS ${ONDULOR_MANIFEST})
  ondulor_main_icon(${target})
endfunction()

# ondulor_main_icon(<target>): the main icon alone, resource MAINICON, for the program and for
# the test programs of the windows, which read their icon from their own program file.
function(ondulor_main_icon target)
  set(ONDULOR_ICON ${ONDULOR_RESOURCES_DIR}/ondulor.ico)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}_icon.rc)
  configure_file(${ONDULOR_RESOURCES_DIR}/ondulor_icon.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_property(SOURCE ${rc} APPEND PROPERTY OBJECT_DEPENDS ${ONDULOR_ICON})
endfunction()
