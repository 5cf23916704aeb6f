/*
 * Runs the component tests inside a QApplication, which Qt requires before any widget can be made.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include "components/AccessibleFactory.h"
#include "components/Fonts.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // As the program does at start.
  InstallFontSubstitutions();
  InstallAccessibleFactory();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
