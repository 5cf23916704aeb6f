// The main window's ways out of the chart: the notification icon with its Restore and Quit menu,
// the web site, the release notes and the About box.
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include "components/TGoToWeb.h"
#include "components/TScreen.h"
#include "components/TTrayIcon.h"
#include "ui/ProgramIcon.h"
#include "ui/UfAbout.h"
#include "ui/WebSite.h"
#include "ui/fbio.h"
#include "ui_fbio.h"

QPoint RestorePlace(const QRect& screen, const QSize& window) {
  return {screen.x() + screen.width() - window.width() - 5,
          screen.y() + screen.height() - window.height() - 32};
}

void TfrmMain::SetUpShell() {
  TrayIcon1 = new TTrayIcon(ProgramIcon(), ui_->pmnu_1, this);
  TrayIcon1->setObjectName("TrayIcon1");
  GoToWeb1 = new TGoToWeb(kWebSiteUrl, this);
  GoToWeb1->setObjectName("GoToWeb1");
  connect(ui_->mniRestore, &QAction::triggered, this, &TfrmMain::mniRestoreClick);
  connect(ui_->mniQuit, &QAction::triggered, this, &TfrmMain::mniQuitClick);
  connect(ui_->mnyWebSite, &QAction::triggered, this, &TfrmMain::Label10Click);
  connect(ui_->News, &QAction::triggered, this, &TfrmMain::NewsClick);
  connect(ui_->mnyAbout, &QAction::triggered, this, &TfrmMain::mnyAboutClick);
}

// Neither un-minimised nor resized nor kept on the screen: only moved, shown and raised.
void TfrmMain::mniRestoreClick() {
  const QRect screen = TScreen::Areas().Whole;
  if (!screen.isEmpty()) move(RestorePlace(screen, size()));
  show();
  raise();
}

void TfrmMain::mniQuitClick() {
  close();
}

void TfrmMain::Label10Click() {
  GoToWeb1->OpenUrl();
}

// Handed to the desktop as a document, so that no program is started by name from the search
// path or the working directory.
void TfrmMain::NewsClick() {
  QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::current().absoluteFilePath("whatsnew.txt")));
}

void TfrmMain::mnyAboutClick() {
  if (frmAbout_) frmAbout_->exec();
}
