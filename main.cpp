#include <QApplication>

#include "platform/DisplayProbe.h"
#include "ui/Startup.h"

int main(int argc, char** argv) {
  if (!ChooseWindowPlatform()) return 1;
  QApplication app(argc, argv);
  const OndulorWindows windows = StartOndulor(app);
  return app.exec();
}
