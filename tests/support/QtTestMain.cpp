#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <string_view>

#include "access/AccessibleFactory.h"
#include "platform/Fonts.h"

// The main of every test program that needs widgets: the application set up as the program
// sets itself up at start, before GoogleTest builds its cases (Qt's plugins are found from the
// application's folder, and a case's parameters may already ask for them).
int main(int argc, char** argv) {
  // CTest lists the cases first, without the tests' variables and with no display to ask.
  const bool listing = std::any_of(argv + 1, argv + argc, [](const char* argument) {
    return std::string_view(argument) == "--gtest_list_tests";
  });
  if (listing) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
  }
  QApplication app(argc, argv);
  InstallFontSubstitutions();
  InstallAccessibleFactory();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
