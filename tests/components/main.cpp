#include <gtest/gtest.h>

#include <QApplication>
#include "components/Fonts.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  InstallFontSubstitutions();  // as the program does at start
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
