# Where the program's home page and its makers can be reached, written here once: the package,
# the desktop's files and the program (through ui/WebSite.h, configured from ui/WebSite.h.in) all
# take them from here. The application id is the web site's host name reversed
# (ondulor.example.org gives org.example.ondulor); it names the desktop entry, the metainfo and
# the icon, and the program hands it to the desktop so that its windows are linked to that entry.
set(ONDULOR_WEB_SITE "https://ondulor.example.org/")
set(ONDULOR_CONTACT_MAIL "ondulor@example.org")
# The program's name: its windows' class on X11 (Qt's class is the application's name), which
# the desktop entry gives as StartupWMClass, so that X11 desktops tie the windows to the entry.
set(ONDULOR_APP_NAME Ondulor)
# Who answers for the package and its release history.
set(ONDULOR_MAINTAINER "Ondulor <${ONDULOR_CONTACT_MAIL}>")
string(REGEX REPLACE "^https?://([^/:]+).*" "\\1" web_site_host "${ONDULOR_WEB_SITE}")
if(NOT web_site_host MATCHES "^[a-z0-9-]+(\\.[a-z0-9-]+)+$")
  message(FATAL_ERROR "No host name to make the application id from in ${ONDULOR_WEB_SITE}")
endif()
string(REPLACE "." ";" host_labels "${web_site_host}")
list(REVERSE host_labels)
list(JOIN host_labels "." ONDULOR_APP_ID)
# Who makes it, for the metainfo: the host's parent domain, reversed the same way.
list(POP_BACK host_labels)
list(JOIN host_labels "." ONDULOR_DEVELOPER_ID)
# What the running program holds on Windows, a mutex and the class of a hidden window, by which
# the setup and the uninstaller find it and ask it to close (platform/RunningMark_win.cpp).
set(ONDULOR_RUNNING_MARK "${ONDULOR_APP_ID}.running")
