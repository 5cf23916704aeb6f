# One GoogleTest program per folder of the program: ondulor_test(<name> <folder under tests/> <libraries>...)
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH ONDULOR_TESTS_DIR)
cmake_path(APPEND ONDULOR_TESTS_DIR tests)

function(ondulor_test name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${ONDULOR_TESTS_DIR}/${folder}/*.cpp
                                      ${ONDULOR_TESTS_DIR}/${folder}/*.h)
  # Tests of what only POSIX systems have.
  if(WIN32)
    list(FILTER sources EXCLUDE REGEX "/(SettingsLocation|EndingSignals)Test\\.cpp$")
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
  if(WIN32)
    ondulor_wine_environment(${name})
  endif()
endfunction()

# Wine stays quiet and keeps its state inside the build folder; it sets up no .NET or HTML
# engine, which the tests never use and which would cost time or ask to download them.
function(ondulor_wine_environment test)
  set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT WINEDEBUG=-all
               WINEPREFIX=${CMAKE_BINARY_DIR}/wine WINEDLLOVERRIDES=mscoree,mshtml=)
endfunction()
