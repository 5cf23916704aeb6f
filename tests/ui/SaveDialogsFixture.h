#pragma once

#include <QAction>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include "MainWindowFixture.h"
#include "platform/SaveFileDialog.h"
#include "support/SetEnvironment.h"
#include "ui/UfLongView.h"

enum class SaveDialog { SaveChart, LongView, Calendar };

// The main window with every save dialog answered by the test, which learns where each opened,
// and a home folder of its own.
class SaveDialogsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    MainWindowTest::SetUp();
  }

  // The dialog opened and answered with the path, empty for Cancel; where it opened.
  QString Ask(SaveDialog which, const QString& answerPath = {}) {
    answer = answerPath;
    opened.clear();
    switch (which) {
      case SaveDialog::SaveChart:
        Control<QAction>("mnySaveChart")->trigger();
        break;
      case SaveDialog::LongView:
        Control<QAction>("mnyLongView")->trigger();
        window->LongView()->btSaveAsClick();
        break;
      case SaveDialog::Calendar:
        Control<QAction>("mnyExportCritical")->trigger();
        break;
    }
    return opened;
  }
  void Restart() {
    window->close();
    window.reset();
    CreateWindow();
  }
  static QString In(const QString& folder, const char* name) {
    return QDir(folder).filePath(QString::fromUtf8(name));
  }

  QTemporaryDir home;
  SetEnvironment homeVariable{"HOME", EncodePath(home.path())};
  QString answer;
  QString opened;
  ScopedSeam<SaveFileAsker> dialog{SetSaveFileAsker,
                                   [this](QWidget*, const QString&, const QString& startPath,
                                          const QString& filters, QString* chosen) {
                                     opened = startPath;
                                     if (chosen)
                                       *chosen = filters.section(QStringLiteral(";;"), 0, 0);
                                     return answer;
                                   }};
};
