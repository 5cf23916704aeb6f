#include "ui/Startup.h"

#include <QScreen>
#include <cstdio>

#include "components/Fonts.h"

bool ChooseWindowPlatform() {
#ifdef Q_OS_LINUX
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return true;
  // Without either display the window system's library would abort the program.
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    std::fputs("Ondulor needs a desktop: neither DISPLAY nor WAYLAND_DISPLAY is set.\n", stderr);
    return false;
  }
  qputenv("QT_QPA_PLATFORM", "xcb;wayland");
#endif
  return true;
}

OndulorWindows StartOndulor(QApplication& app) {
  app.setApplicationName("Ondulor");
  InstallFontSubstitutions();
  OndulorWindows windows;
  windows.frmMain = std::make_unique<TfrmMain>();
  TfrmMain& main = *windows.frmMain;
  windows.frmAbout = std::make_unique<TfrmAbout>(&main, DefaultLogoPath());
  main.SetAboutDialog(windows.frmAbout.get());
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    main.move(screen->availableGeometry().center() - main.rect().center());
  }
  main.show();
  main.activateWindow();
  return windows;
}
