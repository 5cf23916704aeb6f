# ondulor_write_desktop_entry(<output> <program folder>): the menu entry for the program installed
# in <program folder>. Used at install time, for the prefix installed into.
set(ONDULOR_DESKTOP_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/../resources/ondulor.desktop.in)

function(ondulor_write_desktop_entry output program_dir)
  # Exec= takes the program quoted, with \ " ` $ escaped inside the quotes and % doubled; every
  # value then has its own backslashes doubled.
  string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" exec "${program_dir}/ondulor")
  string(REPLACE "%" "%%" exec "\"${exec}\"")
  string(REPLACE "\\" "\\\\" ONDULOR_DESKTOP_EXEC "${exec}")
  string(REPLACE "\\" "\\\\" ONDULOR_DESKTOP_PATH "${program_dir}")
  configure_file(${ONDULOR_DESKTOP_TEMPLATE} ${output} @ONLY)
endfunction()
