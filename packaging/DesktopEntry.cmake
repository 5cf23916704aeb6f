# ondulor_write_desktop_entry(<output> <program folder> <application id> <window class>): the menu
# entry for the program installed in <program folder>, whose windows carry <window class> on X11.
# Used at install time, for the prefix installed into.
set(ONDULOR_DESKTOP_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/desktop-entry.in)

function(ondulor_write_desktop_entry output program_dir app_id window_class)
  # Exec= takes the program quoted, with \ " ` $ escaped inside the quotes and % doubled; the
  # value then has its own backslashes doubled.
  string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" exec "${program_dir}/ondulor")
  string(REPLACE "%" "%%" exec "\"${exec}\"")
  string(REPLACE "\\" "\\\\" ONDULOR_DESKTOP_EXEC "${exec}")
  set(ONDULOR_DESKTOP_ICON ${app_id})
  set(ONDULOR_DESKTOP_WINDOW_CLASS ${window_class})
  configure_file(${ONDULOR_DESKTOP_TEMPLATE} ${output} @ONLY)
endfunction()
