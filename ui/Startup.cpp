#include "ui/Startup.h"

#include <QScreen>

#include "components/Fonts.h"

void ChooseWindowPlatform() {
#ifdef Q_OS_LINUX
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb;wayland");
#endif
}

OndulorWindows StartOndulor(QApplication& app) {
  app.setApplicationName("Ondulor");
  InstallFontSubstitutions();
  OndulorWindows windows;
  windows.frmMain = std::make_unique<TfrmMain>();
  TfrmMain& main = *windows.frmMain;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    main.move(screen->availableGeometry().center() - main.rect().center());
  }
  main.show();
  main.activateWindow();
  return windows;
}
