#include <gtest/gtest.h>
#include <stdlib.h>

#include <QCoreApplication>

// The export runs from the command line where there is no display: the tests run it with a bare
// core application and nothing that names a display or a window platform.
int main(int argc, char** argv) {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    qunsetenv(variable);
  QCoreApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
