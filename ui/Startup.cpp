#include "ui/Startup.h"

#include <QSystemTrayIcon>

#include "access/AccessibleFactory.h"
#include "platform/EndingSignals.h"
#include "platform/Fonts.h"
#include "platform/RunningMark.h"
#include "ui/WebSite.h"

OndulorWindows StartOndulor(QApplication& app, bool inTray) {
  app.setApplicationName(kApplicationName);
  // Names the installed desktop entry, so that task bars and Wayland compositors show its name
  // and icon for our windows.
  QGuiApplication::setDesktopFileName(kApplicationId);
  InstallFontSubstitutions();
  InstallAccessibleFactory();
  OndulorWindows windows;
  windows.frmMain = std::make_unique<TfrmMain>();
  TfrmMain& main = *windows.frmMain;
  // The dialogs belong to the main window, so that the About box, modal to it, holds them all.
  windows.frmAbout = new TfrmAbout(&main, DefaultLogoPath());
  main.SetAboutDialog(windows.frmAbout);
  windows.frmSeek = new TfrmSeek(main, &main);
  main.SetSeekDialog(windows.frmSeek);
  // A logout, a closed terminal or Ctrl+C closes the window as its close button does.
  new EndingSignals([&main] { main.close(); }, &main);
  // The setup and the uninstaller wait for the program to close before they touch its files.
  new RunningMark([&main] { main.close(); }, &main);
  main.CenterOnScreen();
  // Without an icon there would be no way back to a hidden window.
  if (inTray && main.TrayIcon()->isVisible()) return windows;
  main.show();
  main.ShowLongViewIfOpenAtClose();
  main.activateWindow();
  return windows;
}
