# GoogleTest built for the target from its sources (Debian's libgtest-dev ships them there): a
# cross-build cannot link the host's libraries.
set(GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest's source folder")
set(INSTALL_GTEST OFF)
add_subdirectory(${GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
