#include <gtest/gtest.h>

#include <QApplication>

#include "access/AccessibleFactory.h"
#include "platform/Fonts.h"

// The main of every test program that needs widgets: the application set up as the program
// sets itself up at start.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  InstallFontSubstitutions();
  InstallAccessibleFactory();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
