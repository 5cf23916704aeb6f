# One GoogleTest program per folder of the program:
# ondulor_test(<name> <folder under tests/> [QT_MAIN] <libraries>...). With QT_MAIN the program
# runs in a QApplication set up as the program's own (tests/support/QtTestMain.cpp); without it,
# the libraries bring the main. Tests of code that differs by system follow its sibling names
# (cmake/PlatformSources.cmake).
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH ONDULOR_TESTS_DIR)
cmake_path(APPEND ONDULOR_TESTS_DIR tests)
include(${CMAKE_CURRENT_LIST_DIR}/PlatformSources.cmake)
include(GoogleTest)

function(ondulor_test name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "QT_MAIN" "" "")
  ondulor_sources(sources ${ONDULOR_TESTS_DIR}/${folder}/*.cpp ${ONDULOR_TESTS_DIR}/${folder}/*.h)
  if(arg_QT_MAIN)
    list(APPEND sources ${ONDULOR_TESTS_DIR}/support/QtTestMain.cpp)
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${ONDULOR_TESTS_DIR})
  target_link_libraries(${name} PRIVATE ${arg_UNPARSED_ARGUMENTS} GTest::gtest GTest::gmock)
  ondulor_add_test(${name} ${name} "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;LANGUAGE=")
endfunction()

# ondulor_add_test(<test> <program> <environment> [<gtest filter>]): runs the program's GoogleTest
# cases with the variables of the list <environment> ("NAME=value;..."), those the filter keeps
# when one is given. On Linux each case is a test of its own, "<test>.<Suite>.<Case>", so that a
# failure names its case and `ctest -R` runs one. Under Wine a program is one test: its cases are
# not listed when the build is made. Wine gives its programs no variable whose name starts with
# QT_, so under Wine its command interpreter sets them first. The offscreen platform on Windows
# reads its fonts from a folder (see tests/CMakeLists.txt).
function(ondulor_add_test test program environment)
  if(WIN32)
    list(APPEND environment "QT_QPA_FONTDIR=fonts")
    set(line "")
    foreach(variable IN LISTS environment)
      string(APPEND line "set ${variable}&& ")
    endforeach()
    set(filter "")
    if(ARGN)
      set(filter " --gtest_filter=${ARGN}")
    endif()
    add_test(NAME ${test}
             COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} cmd /c
                     "${line}$<TARGET_FILE_NAME:${program}>${filter}"
             WORKING_DIRECTORY $<TARGET_FILE_DIR:${program}>)
    ondulor_wine_environment(${test})
  else()
    set(filter "")
    if(ARGN)
      set(filter TEST_FILTER ${ARGN})
    endif()
    # Listed when CTest runs, not when the program is built, so that a build stays a build.
    # The cases are named for what they check, so their parameters stay out of the names.
    gtest_discover_tests(${program} TEST_PREFIX "${test}." ${filter} DISCOVERY_MODE PRE_TEST
                         NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60
                         PROPERTIES ENVIRONMENT "${environment}")
  endif()
endfunction()

# Wine stays quiet and keeps its state inside the build folder; it sets up no .NET or HTML
# engine, which the tests never use and which would cost time or ask to download them. The
# folder is made once before any test runs: two Wine programs that start together in a new
# folder both try to make it, and one of them fails.
function(ondulor_wine_environment test)
  set(environment WINEDEBUG=-all WINEPREFIX=${CMAKE_BINARY_DIR}/wine
                  WINEDLLOVERRIDES=mscoree,mshtml=)
  get_property(prefix_made GLOBAL PROPERTY ONDULOR_WINE_PREFIX_TEST)
  if(NOT prefix_made)
    add_test(NAME wine_prefix COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot --init)
    set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine_prefix
                                                ENVIRONMENT "${environment}")
    set_property(GLOBAL PROPERTY ONDULOR_WINE_PREFIX_TEST TRUE)
  endif()
  set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT ${environment})
  set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED wine_prefix)
endfunction()
