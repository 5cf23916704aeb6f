#include <gtest/gtest.h>

#include <QGuiApplication>

// The long view's pictures need fonts: a GUI application on the offscreen platform, as the
// command line's export runs it.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
