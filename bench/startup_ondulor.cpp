// Starts Ondulor exactly as the program does and exits once its chart is on the screen.
#include <QApplication>

#include "FirstPaintQuit.h"
#include "platform/DisplayProbe.h"
#include "ui/Startup.h"

int main(int argc, char** argv) {
  if (!ChooseWindowPlatform()) return 1;
  QApplication app(argc, argv);
  const OndulorWindows windows = StartOndulor(app);
  FirstPaintQuit quit(windows.frmMain->findChild<QWidget*>("map"));
  return app.exec();
}
