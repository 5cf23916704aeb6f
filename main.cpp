#include <QApplication>

#include "platform/DisplayProbe.h"
#include "platform/ParentConsole.h"
#include "platform/WideArguments.h"
#include "platform/WindowSystemStart.h"
#include "ui/CommandLine.h"
#include "ui/Startup.h"

int main(int argc, char** argv) {
  const CommandLine commandLine =
      ReadCommandLine(WideArguments().value_or(CommandLineArguments(argc, argv)));
  if (commandLine.answer || commandLine.criticalDays || commandLine.exportChart)
    UseParentConsole();
  if (commandLine.answer) return PrintAnswer(*commandLine.answer);
  if (commandLine.criticalDays) {
    QCoreApplication app(argc, argv);
    return RunCriticalDays(*commandLine.criticalDays);
  }
  if (commandLine.exportChart) {
    // No window and no display: the settings are read, never written. The long view's text
    // needs fonts, which the offscreen platform gives without a display.
    if (commandLine.exportChart->days) {
      qputenv("QT_QPA_PLATFORM", "offscreen");
      QGuiApplication app(argc, argv);
      return RunExport(*commandLine.exportChart);
    }
    QCoreApplication app(argc, argv);
    return RunExport(*commandLine.exportChart);
  }
  if (!ChooseWindowPlatform()) return 1;
  WindowSystemStart start;
  QApplication app(argc, argv);
  start.Started();
  const OndulorWindows windows = StartOndulor(app, commandLine.tray);
  return app.exec();
}
