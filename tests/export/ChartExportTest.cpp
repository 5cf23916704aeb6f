#include "export/ChartExport.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>

#include "files/FilePath.h"
#include "model/Cycle.h"

namespace {

class ChartExport : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    birth = *EncodeDate(1974, 12, 15);
    date = *EncodeDate(2026, 12, 16);
  }

  QByteArray Path(const QString& name) const { return EncodePath(folder.filePath(name)); }

  QByteArrayList CsvLines(TDateTime birthDate, TDateTime viewDate) {
    const QByteArray path = Path("days.csv");
    EXPECT_EQ(ExportChart({path, birthDate, viewDate, ChartSize::Normal}), QString());
    QFile file(DecodePath(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArrayList lines = file.readAll().split('\n');
    EXPECT_EQ(lines.takeLast(), QByteArray());
    for (QByteArray& line : lines) {
      EXPECT_TRUE(line.endsWith('\r'));
      line.chop(1);
    }
    return lines;
  }

  // Googletest builds a new fixture for each test, and the folder is deleted with it, so tests can
  // reuse file names.
  QTemporaryDir folder;
  TDateTime birth = 0;
  TDateTime date = 0;
};

TEST_F(ChartExport, PicturesHaveTheChartsSizeAndPixels) {
  ASSERT_EQ(date - birth, 18994);
  const struct {
    ChartSize size;
    QSize pixels;
  } cases[] = {{ChartSize::Little, {197, 97}},
               {ChartSize::Normal, {285, 150}},
               {ChartSize::Big, {450, 240}}};
  for (const auto& c : cases) {
    const QByteArray path = Path("chart.PNG");
    ASSERT_EQ(ExportChart({path, birth, date, c.size}), QString());
    const QImage saved(DecodePath(path), "PNG");
    EXPECT_EQ(saved.size(), c.pixels);
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
              ChartImage(ChartViewOf(c.size, date, birth)));
  }
}

TEST_F(ChartExport, TheTableHoldsFifteenDaysOfTheModelsLevels) {
  const QByteArrayList lines = CsvLines(birth, date);
  ASSERT_EQ(lines.size(), 16);
  EXPECT_EQ(lines[0], "Date,Physical,Emotional,Intellectual,Intuitional,Average,Critical");
  EXPECT_EQ(lines[1].left(11), "2026-12-09,");
  EXPECT_EQ(lines[8].left(11), "2026-12-16,");
  EXPECT_EQ(lines[15].left(11), "2026-12-23,");
  for (int row = 1; row <= 15; ++row) {
    const QByteArrayList cells = lines[row].split(',');
    ASSERT_EQ(cells.size(), 7) << lines[row].toStdString();
    // Row 8 is the viewed day, with seven days on either side: row 1 is offset 18987, row 15 is
    // 19001.
    const int offset = 18994 - 8 + row;
    double sum = 0;
    for (TCycle cycle : kCycles) {
      const double level =
          100 * std::sin(2 * std::numbers::pi * offset / CycleTable(cycle).PeriodDays);
      sum += level;
      // Column 0 holds the date, so the enum's values must follow the order of the header's
      // columns.
      const QByteArray& cell = cells[1 + static_cast<int>(cycle)];
      // Rounding to one decimal moves a level by at most 0.05; the extra 0.001 absorbs
      // floating-point error. Truncation could be off by nearly 0.1 and would fail.
      EXPECT_NEAR(cell.toDouble(), level, 0.051) << row;
      EXPECT_EQ(cell.size() - cell.indexOf('.'), 2) << "one decimal: " << cell.toStdString();
    }
    EXPECT_NEAR(cells[5].toDouble(), sum / 4, 0.051) << row;
  }
}

// Each cycle crosses zero on the day it stands at zero or before the day its sign changes: born
// on the viewed day, all four on it; born 14 days before it, Physical from day 11 to 12 (half of
// 23 days), Emotional on day 14, Intellectual from 16 to 17 and Intuitional on day 19.
TEST_F(ChartExport, TheLastColumnNamesTheCyclesThatCrossZero) {
  // Born 14 days before, row r stands at offset r + 6: row 5 is day 11, row 10 day 16, row 13 day
  // 19. Born on the viewed day, the rows run from offset -7 to 7 and so include days before birth.
  const struct {
    TDateTime daysBefore;
    std::map<int, QByteArray> crossings;  // by row, the rest empty
  } cases[] = {
      {0, {{8, "Physical Emotional Intellectual Intuitional"}}},
      {14, {{5, "Physical"}, {8, "Emotional"}, {10, "Intellectual"}, {13, "Intuitional"}}}};
  for (const auto& c : cases) {
    const QByteArrayList lines = CsvLines(date - c.daysBefore, date);
    ASSERT_EQ(lines.size(), 16);
    for (int row = 1; row <= 15; ++row) {
      const auto expected = c.crossings.find(row);
      EXPECT_EQ(lines[row].split(',').last(),
                expected == c.crossings.end() ? QByteArray() : expected->second)
          << c.daysBefore << " days, row " << row;
    }
  }
  EXPECT_EQ(CsvLines(date, date)[8],
            "2026-12-16,0.0,0.0,0.0,0.0,0.0,Physical Emotional Intellectual Intuitional");
  // Half an emotional period from birth the sine is a hair from zero: 0.0, never -0.0.
  EXPECT_EQ(CsvLines(date - 14, date)[8].split(',')[2], "0.0");
}

// The calendar ends on 31 December 9999: a chart of a day a week before holds the days to it.
TEST_F(ChartExport, TheTableEndsWithTheCalendar) {
  const QByteArrayList lines = CsvLines(birth, *EncodeDate(9999, 12, 25));
  ASSERT_EQ(lines.size(), 1 + 14);
  EXPECT_EQ(lines[1].left(11), "9999-12-18,");
  EXPECT_EQ(lines.last().left(11), "9999-12-31,");
}

TEST_F(ChartExport, FailuresSayWhatWentWrongAndLeaveNoFile) {
  const QString unknown = folder.filePath("chart.jpg");
  EXPECT_EQ(ExportChart({Path("chart.jpg"), birth, date, ChartSize::Normal}),
            "Cannot save \"" + unknown + "\": name it .png for a picture or .csv for a table.");
  EXPECT_FALSE(QFile::exists(unknown));
  const QString missingFolder = folder.filePath("no such folder/chart.png");
  EXPECT_EQ(ExportChart({Path("no such folder/chart.png"), birth, date, ChartSize::Big}),
            "Cannot write \"" + missingFolder + "\": No such file or directory.");
  // A file that exists is replaced whole or kept: here a folder of that name stays a folder.
  ASSERT_TRUE(QDir(folder.path()).mkdir("taken.csv"));
  EXPECT_EQ(ExportChart({Path("taken.csv"), birth, date, ChartSize::Normal}),
            "Cannot write \"" + folder.filePath("taken.csv") +
                "\": it is no regular file (a device, a pipe, a socket or a folder).");
  EXPECT_TRUE(QFileInfo(folder.filePath("taken.csv")).isDir());
}

// Beside the program a settings file may lie from an earlier run: it must stay as it was.
TEST_F(ChartExport, WritesNoSettingsFile) {
  const QString besideProgram = QCoreApplication::applicationDirPath() + "/ondulor.ini";
  // A file that cannot be opened gives nullopt, which differs from an empty file, so the
  // comparison notices a new file as well as a changed one.
  auto contents = [&besideProgram]() -> std::optional<QByteArray> {
    QFile file(besideProgram);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
  };
  const std::optional<QByteArray> before = contents();
  const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
  // Qt on Linux takes the user's configuration folder from this variable. It names a folder that
  // does not exist yet, so its presence afterwards means that something was written.
  qputenv("XDG_CONFIG_HOME", folder.filePath("config").toUtf8());
  ASSERT_EQ(ExportChart({Path("chart.png"), birth, date, ChartSize::Normal}), QString());
  qputenv("XDG_CONFIG_HOME", savedConfig);
  EXPECT_FALSE(QFile::exists(folder.filePath("config")));
  EXPECT_EQ(contents(), before);
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
            QStringList{"chart.png"});
}

}  // namespace
