#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "MainWindowFixture.h"
#include "export/ChartExport.h"
#include "files/FileCalls.h"
#include "files/FilePath.h"
#include "model/CycleMath.h"
#include "platform/SaveFileDialog.h"
#include "support/ScopedSeam.h"

namespace {

const TDateTime kBirth = *EncodeDate(1974, 12, 15);
const TDateTime kDate = *EncodeDate(2026, 12, 16);

// The main window on 16 December 2026 for a birth on 15 December 1974, day offset 18994, with
// the file dialog answered by the test.
class SaveChartTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_TRUE(folder.isValid());
    // At midnight: the chart's day offset is that of the full values, the fields' times of day
    // included, and the command line's that of whole days.
    BirthDate()->SetValue(kBirth);
    LookFor()->SetDate(kDate);
    window->DrawAll2();
  }

  void Save(const QString& path, int filter = 0) {
    answer = path;
    answerFilter = filter;
    Control<QAction>("mnySaveChart")->trigger();
  }

  QTemporaryDir folder;
  QString answer;
  int answerFilter = 0;
  QString asked;
  ScopedSeam<SaveFileAsker> dialog{SetSaveFileAsker,
                                   [this](QWidget*, const QString& caption, const QString&,
                                          const QString& filters, QString* chosen) {
                                     asked = caption + " | " + filters;
                                     *chosen = filters.split(";;").value(answerFilter);
                                     return answer;
                                   }};
};

// The picture the command line writes for a size is the one the window shows at that size,
// and the window saves what it shows.
TEST_F(SaveChartTest, ThePictureIsTheChartsPixelsAtEachSize) {
  ASSERT_EQ(DayOffset(window->State().ViewDate, BirthDate()->Date()), 18994);
  const struct {
    void (TfrmMain::*choose)();
    ChartSize size;
  } sizes[] = {{&TfrmMain::mnyNormalClick, ChartSize::Normal},
               {&TfrmMain::mnyBigClick, ChartSize::Big},
               {&TfrmMain::mnyLittleClick, ChartSize::Little}};
  for (const auto& s : sizes) {
    (window.get()->*s.choose)();
    const QString fromWindow = folder.filePath("window.png");
    Save(fromWindow);
    const QString fromCommandLine = folder.filePath("command line.png");
    ASSERT_EQ(ExportChart({EncodePath(fromCommandLine), kBirth, kDate, s.size}), QString());
    const QImage shown = Map()->Picture();
    EXPECT_EQ(QImage(fromWindow).convertToFormat(QImage::Format_RGB32), shown);
    EXPECT_EQ(QImage(fromCommandLine).convertToFormat(QImage::Format_RGB32), shown);
  }
  EXPECT_EQ(asked, "Save Chart As... | PNG picture (*.png);;CSV table (*.csv)");
  EXPECT_TRUE(messages.empty());
}

TEST_F(SaveChartTest, ANameWithoutExtensionTakesTheChosenType) {
  Save(folder.filePath("days"), 1);
  QFile table(folder.filePath("days.csv"));
  ASSERT_TRUE(table.open(QIODevice::ReadOnly));
  const QByteArrayList lines = table.readAll().split('\n');
  ASSERT_EQ(lines.size(), 17);
  EXPECT_TRUE(lines[8].startsWith("2026-12-16,"));
  Save(folder.filePath("chart"), 0);
  EXPECT_EQ(QImage(folder.filePath("chart.png")).size(), QSize(285, 150));
}

TEST_F(SaveChartTest, FailuresAreToldInTheInterfaceLanguageAndCancelDoesNothing) {
  Save(QString());
  EXPECT_TRUE(messages.empty());
  const QString badType = folder.filePath("chart.gif");
  Save(badType);
  const QString noFolder = folder.filePath("gone/chart.png");
  Save(noFolder);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], "Cannot save " + QDir::toNativeSeparators(badType) +
                             ": name it .png for a picture or .csv for a table.");
  EXPECT_TRUE(messages[1].startsWith("Cannot write " + QDir::toNativeSeparators(noFolder) + ": "));
  window->mnyFrenchClick();
  Save(badType);
  EXPECT_TRUE(messages.back().startsWith("Impossible d'enregistrer"));
  EXPECT_EQ(asked, "Enregistrer le graphique sous... | Image PNG (*.png);;Tableau CSV (*.csv)");
}

// A disk that fills up, or fails, as the picture is written: the message says so, and the file
// that was there keeps every byte.
TEST_F(SaveChartTest, AFailedWriteIsToldAndKeepsTheOldFile) {
  class FailingDisk : public FileCalls {
   public:
    explicit FailingDisk(int error) : error_(error) {}
    ssize_t Write(int, const void*, size_t) override { return Fail(); }
    int Sync(int) override { return Fail(); }

   private:
    int Fail() const {
      errno = error_;
      return -1;
    }
    int error_;
  };
  const QString path = folder.filePath("chart.png");
  const QByteArray old = "the picture saved before";
  for (const auto& [error, reason] :
       {std::pair{ENOSPC, "No space left on device"}, std::pair{EIO, "Input/output error"}}) {
    {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(old);
    }
    FailingDisk disk(error);
    {
      const ScopedSeam<FileCalls*> failing(SetFileCalls, &disk);
      Save(path);
    }
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "Cannot write " + QDir::toNativeSeparators(path) + ": " + reason);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"chart.png"});
  }
}

}  // namespace
