#pragma once

#include <QApplication>
#include <memory>

#include "ui/UfAbout.h"
#include "ui/UfSeek.h"
#include "ui/fbio.h"

// Everything the program creates at start, in the order it creates it. The dialogs are the main
// window's children and go with it.
struct OndulorWindows {
  std::unique_ptr<TfrmMain> frmMain;
  TfrmAbout* frmAbout = nullptr;
  TfrmSeek* frmSeek = nullptr;  // hidden until File > Seek
};

// Sets up the application object for Ondulor and creates its windows; the main window is shown
// centred on the screen, or with `inTray` only its icon in the notification area, where the
// desktop can have one.
OndulorWindows StartOndulor(QApplication& app, bool inTray = false);
