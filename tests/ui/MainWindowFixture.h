#pragma once

#include <gtest/gtest.h>
#include <QFile>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>
#include <vector>

#include "components/TDateTimePicker.h"
#include "components/TImage.h"
#include "components/TStatusBar.h"
#include "files/FilePath.h"
#include "files/ProgramFolder.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/PrinterState.h"
#include "platform/TScreen.h"
#include "support/FindChild.h"
#include "support/ScopedSeam.h"
#include "ui/fbio.h"

// The main window as the program creates it, with the clock stopped at 10 March 2000 15:00, an
// English locale, a screen whose work area leaves out a panel, the messages it shows collected
// instead of shown, a program folder of its own, empty unless the test puts a settings file there
// first (CreateWindow), a user's configuration folder of its own, for the settings of a
// program whose folder is protected, and a printing system that says every printer takes jobs.
class MainWindowTest : public testing::Test {
 protected:
  static constexpr TDateTime kNow = 36595.625;  // 10 March 2000 15:00
  // A 40-pixel panel along the bottom: the work area's centre and bottom are not the screen's.
  static constexpr ScreenAreas kScreen{QRect(0, 0, 1280, 1024), QRect(0, 0, 1280, 984)};

  void SetUp() override {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ASSERT_TRUE(programFolder.isValid());
    ASSERT_TRUE(userConfig.isValid());
    savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", EncodePath(userConfig.path()));
    if (CreatesWindowInSetUp()) CreateWindow();
  }
  void TearDown() override {
    window.reset();
    qputenv("XDG_CONFIG_HOME", savedConfig);
    QLocale::setDefault(QLocale::system());
  }

  virtual bool CreatesWindowInSetUp() const { return true; }
  void CreateWindow() { window = std::make_unique<TfrmMain>(); }
  QString SettingsPath() const { return programFolder.filePath("ondulor.ini"); }

  template <typename T>
  T* Control(const char* name) const {
    return Child<T>(window.get(), name);
  }
  TImage* Map() const { return Control<TImage>("map"); }
  TStatusBar* Status() const { return Control<TStatusBar>("StatusBar"); }
  TDateTimePicker* LookFor() const { return Control<TDateTimePicker>("DateLookFor"); }
  TDateTimePicker* BirthDate() const { return Control<TDateTimePicker>("TheDate"); }
  std::vector<uint32_t> ChartPixels() const {
    const TRasterCanvas& canvas = Map()->Canvas();
    return {canvas.Bits(), canvas.Bits() + canvas.Width() * canvas.Height()};
  }

  QTemporaryDir programFolder;
  QTemporaryDir userConfig;
  QByteArray savedConfig;
  std::vector<QString> messages;
  ScopedSeam<std::optional<ScreenAreas>> screen{TScreen::SetAreas, kScreen};
  ScopedSeam<TimeSource> clock{SetClock, [] { return kNow; }};
  ScopedSeam<MessageHandler> messageBox{SetMessageHandler,
                                        [this](const QString& text) { messages.push_back(text); }};
  ScopedSeam<PrinterStateQuery> printers{SetPrinterStateQuery,
                                         [](const QString&) { return PrinterState::TakesJobs; }};
  ScopedSeam<FolderSource> programFolderSeam{
      SetProgramFolder, [this] { return EncodePath(programFolder.path()) + '/'; }};
  std::unique_ptr<TfrmMain> window;
};
