#include <gtest/gtest.h>

#include <QApplication>

#include "access/AccessibleFactory.h"
#include "platform/Fonts.h"

// The main of every test program that needs widgets: the application set up as the program
// sets itself up at start.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // CTest lists the cases first, without the tests' variables and with no display to ask.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  QApplication app(argc, argv);
  InstallFontSubstitutions();
  InstallAccessibleFactory();
  return RUN_ALL_TESTS();
}
