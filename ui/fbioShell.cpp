// The main window's ways out of the chart: the notification icon with its Restore and Quit menu,
// the web site, the release notes and the About box.
#include <QDir>

#include "files/FilePath.h"
#include "files/ProgramFolder.h"
#include "files/RegularFile.h"
#include "platform/Dialogs.h"
#include "platform/TGoToWeb.h"
#include "platform/TScreen.h"
#include "platform/TTrayIcon.h"
#include "platform/TextFileViewer.h"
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

// Brought back from the task bar first: a Restore that left the window minimised would only move
// it out of sight. Its size is kept and its place is not clamped to the screen.
void TfrmMain::mniRestoreClick() {
  setWindowState(windowState() & ~Qt::WindowMinimized);
  const QRect screen = TScreen::Areas().Whole;
  if (!screen.isEmpty()) move(RestorePlace(screen, size()));
  show();
  raise();
}

void TfrmMain::mniQuitClick() {
  close();
}

void TfrmMain::Label10Click() {
  if (!GoToWeb1->OpenUrl())
    ShowMessage(QStringLiteral("No web browser could be started for %1").arg(GoToWeb1->Url));
}

// The notes installed beside the program, whatever the current folder is, named by the bytes
// of its path, which need not be valid text. No program is started by name from the search path.
void TfrmMain::NewsClick() {
  const QByteArray folder = ProgramFolder();
  const QByteArray notes = folder + "whatsnew.txt";
  const QString shown = QDir::toNativeSeparators(DecodePath(notes));
  if (folder.isEmpty() || !IsRegularFile(notes))
    ShowMessage(QStringLiteral("The release notes %1 are missing").arg(shown));
  else if (!ShowTextFile(notes))
    ShowMessage(QStringLiteral("No program could be started to show %1").arg(shown));
}

void TfrmMain::mnyAboutClick() {
  if (frmAbout_) frmAbout_->exec();
}
