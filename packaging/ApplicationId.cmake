# The addresses written once in ui/WebSite.h, for the package and the desktop's files, and the
# application id made from them: the web site's host name reversed (ondulor.example.org gives
# org.example.ondulor). The id names the desktop entry, the metainfo and the icon, and the
# program hands it to the desktop so that its windows are linked to that entry.
set(web_site_header ${CMAKE_CURRENT_LIST_DIR}/../ui/WebSite.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${web_site_header})
file(STRINGS ${web_site_header} web_site_line REGEX "kWebSiteUrl\\[\\] = ")
file(STRINGS ${web_site_header} contact_line REGEX "kContactMail\\[\\] = ")
string(REGEX REPLACE ".*\"(.*)\".*" "\\1" ONDULOR_WEB_SITE "${web_site_line}")
string(REGEX REPLACE ".*\"(.*)\".*" "\\1" ONDULOR_CONTACT_MAIL "${contact_line}")
string(REGEX REPLACE "^https?://([^/:]+).*" "\\1" web_site_host "${ONDULOR_WEB_SITE}")
if(NOT web_site_host MATCHES "^[a-z0-9-]+(\\.[a-z0-9-]+)+$")
  message(FATAL_ERROR "No host name to make the application id from in ${web_site_header}")
endif()
string(REPLACE "." ";" host_labels "${web_site_host}")
list(REVERSE host_labels)
list(JOIN host_labels "." ONDULOR_APP_ID)
# Who makes it, for the metainfo: the host's parent domain, reversed the same way.
list(POP_BACK host_labels)
list(JOIN host_labels "." ONDULOR_DEVELOPER_ID)
