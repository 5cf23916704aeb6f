#include <QApplication>

#include "platform/DisplayProbe.h"
#include "ui/CommandLine.h"
#include "ui/Startup.h"

int main(int argc, char** argv) {
  const CommandLine commandLine = ReadCommandLine(CommandLineArguments(argc, argv));
  if (commandLine.answer) return PrintAnswer(*commandLine.answer);
  if (!ChooseWindowPlatform()) return 1;
  QApplication app(argc, argv);
  const OndulorWindows windows = StartOndulor(app);
  return app.exec();
}
