/*
 * Saves a small scene in several file types and reads the results back: the table cell by cell
 * against the model, the vector files by their contents and by rendering them with outside tools.
 * The fixture holds the scene and a temporary folder, and its Saved method writes a file and
 * returns its bytes. Checks that need an outside tool are skipped where the system lacks it. The
 * palette test at the end needs no files and compares colours and dash patterns directly.
 */
#include "export/LongViewFiles.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "export/LongViewPalette.h"
#include "model/CriticalDays.h"

namespace {

class LongViewFiles : public testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running, so nothing is written to a folder
    // that could not be made.
    ASSERT_TRUE(folder.isValid());
    scene.ViewDate = 46372;   // 16 December 2026
    scene.BirthDate = 27378;  // 15 December 1974
    scene.Today = 46372;
  }
  QString Path(const QString& name) const { return folder.filePath(name); }
  QByteArray Saved(const QString& name) {
    // An empty optional means the file was saved; a value holds the reason it was not.
    const std::optional<LongViewSaveFailure> failure =
        SaveLongView(Path(name), scene, EnglishLongViewTexts(), QSize(600, 300), "Birth Date");
    EXPECT_FALSE(failure) << (failure ? LongViewFailureText(*failure).toStdString() : "");
    QFile file(Path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // The tool's standard output, or nothing when the system has no such tool.
  static std::optional<QByteArray> Run(const QString& tool, const QStringList& arguments) {
    // A missing tool gives nullopt, but a tool that runs and fails or takes over 30 seconds fails
    // the test.
    if (QStandardPaths::findExecutable(tool).isEmpty()) return std::nullopt;
    QProcess process;
    process.start(tool, arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
  }

  // The fixture is built anew for each test and the folder is deleted with it, so files do not
  // carry over between tests.
  QTemporaryDir folder;
  LongViewScene scene;
};

TEST_F(LongViewFiles, TheTableHasADayARowWithEveryShownCycleAndTheSecondPersonNamed) {
  scene.Days = 366;
  scene.Curves = kAllCurves;
  // The file ends with a line break, so the split leaves an empty last item. Once that is taken
  // off, 367 lines remain: the header and 366 days.
  QByteArrayList lines = Saved("year.csv").split('\n');
  EXPECT_EQ(lines.takeLast(), QByteArray());
  ASSERT_EQ(lines.size(), 367);
  EXPECT_EQ(lines[0],
            "Date,Physical,Emotional,Intellectual,Intuitional,Aesthetic,Awareness,"
            "Spiritual,Average,Critical\r");
  // 46372 less 27378 is 18994, and a span of 366 days begins 182 days before the viewed one, so
  // row 1 has offset 18812.
  const int32_t firstOffset = 18994 - 182;
  for (int row = 1; row < lines.size(); ++row) {
    // Lines end in a carriage return and a line feed; the split took the line feed, and the
    // carriage return must go or it would stay in the last cell.
    const QByteArrayList cells = lines[row].chopped(1).split(',');
    ASSERT_EQ(cells.size(), 10) << row;
    for (size_t i = 0; i < kViewCycles.size(); ++i) {
      const int64_t tenths = LevelTenths(kViewCycles[i], firstOffset + row - 1);
      // Cells hold percent with a decimal, so 13.6 becomes 136. Rounding absorbs the error of
      // reading a decimal as binary.
      EXPECT_EQ(std::llround(cells[qsizetype(i) + 1].toDouble() * 10), tenths);
    }
  }
  EXPECT_TRUE(lines[183].startsWith("2026-12-16,")) << lines[183].toStdString();

  scene.Days = 7;
  // Bit 0 shows Physical and bit 7 the average, which is why the header below has just those two
  // before Critical.
  scene.Curves = 0b1000'0001;
  // The comma and the quotes in the name force the header cells into quotes, with the inner quotes
  // doubled, or the name would split a column.
  scene.Second = SecondPerson{"Smith, \"Jo\"", 30000};
  lines = Saved("two.csv").split('\n');
  EXPECT_EQ(lines[0],
            "Date,Physical,Average,Critical,\"Smith, \"\"Jo\"\":Physical\","
            "\"Smith, \"\"Jo\"\":Average\",\"Smith, \"\"Jo\"\":Critical\"\r");
  // Here the empty last item is still counted: the header, seven days and that one.
  EXPECT_EQ(lines.size(), 9);
}

TEST_F(LongViewFiles, SvgAndPdfAreVectorsAloneAndRender) {
  scene.Curves = kAllCurves;
  scene.Second = SecondPerson{"Jean", 30000};
  const QByteArray svg = Saved("view.svg");
  EXPECT_TRUE(svg.contains("<svg"));
  EXPECT_TRUE(svg.contains("<path") || svg.contains("<polyline"));
  EXPECT_FALSE(svg.contains("<image"));
  const QByteArray pdf = Saved("view.pdf");
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  EXPECT_FALSE(pdf.contains("/Subtype /Image"));
  // pdfimages lists a header of two lines and one line per image.
  if (const auto images = Run("pdfimages", {"-list", Path("view.pdf")})) {
    EXPECT_EQ(images->count('\n'), 2) << images->toStdString();
  }
  // This tool writes to a file, so its standard output may be empty; the optional still holds a
  // value, and the check inside runs.
  if (Run("pdftoppm", {"-r", "30", "-png", Path("view.pdf"), Path("page")})) {
    EXPECT_FALSE(QImage(Path("page-1.png")).isNull());
  }
  // The drawing renders to the picture: the curves' pixels lie where the PNG has them.
  if (Run("rsvg-convert", {Path("view.svg"), "-o", Path("svg.png")})) {
    const QImage drawn = QImage(Path("svg.png")).convertToFormat(QImage::Format_RGB32);
    const QImage picture = LongViewImage(scene, EnglishLongViewTexts(), QSize(600, 300), 1)
                               .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(drawn.size(), picture.size());
    int far = 0;
    for (int y = 0; y < drawn.height(); ++y)
      for (int x = 0; x < drawn.width(); ++x) {
        const QRgb a = drawn.pixel(x, y);
        const QRgb b = picture.pixel(x, y);
        // The comparison binds looser than the sums, so a pixel adds one when its three channel
        // differences total more than 192 out of 765. Slight differences in edge smoothing are not
        // counted.
        far += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                   std::abs(qBlue(a) - qBlue(b)) >
               192;
      }
    // Two percent of the pixels may differ, which is 3600 for a picture of 600 by 300.
    EXPECT_LT(far, drawn.width() * drawn.height() / 50);
  }
}

TEST_F(LongViewFiles, AnUnknownTypeOrDatesWithoutDaysAreRefusedAndWriteNothing) {
  using Kind = LongViewSaveFailure::Kind;
  // The dates are still valid here, so the file type alone causes the refusal; below, the type is
  // a known one and the date is at fault.
  auto failure = SaveLongView(Path("x.gif"), scene, EnglishLongViewTexts(), {600, 300}, {});
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->What, Kind::UnknownType);
  scene.ViewDate = 1e10;
  failure = SaveLongView(Path("x.png"), scene, EnglishLongViewTexts(), {600, 300}, {});
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->What, Kind::NoDays);
  EXPECT_FALSE(QFile::exists(Path("x.png")));
  EXPECT_FALSE(QFile::exists(Path("x.gif")));
}

TEST(LongViewPalettes, TextAndGridStandOutFromTheBackground) {
  for (LongViewPaletteKind kind :
       {LongViewPaletteKind::Standard, LongViewPaletteKind::ColourBlindSafe}) {
    for (bool dark : {false, true}) {
      const LongViewPalette palette = PaletteOf(kind, dark);
      EXPECT_GE(ContrastRatio(palette.Text, palette.Background), 4.5);
      EXPECT_GE(ContrastRatio(palette.Grid, palette.Background), 4.5);
      EXPECT_GE(ContrastRatio(palette.Today, palette.Background), 4.5);
    }
  }
  // No two curves of the colour-blind safe palette share a dash pattern.
  const LongViewPalette safe = PaletteOf(LongViewPaletteKind::ColourBlindSafe, false);
  for (size_t i = 0; i < safe.Dashes.size(); ++i)
    for (size_t j = i + 1; j < safe.Dashes.size(); ++j)
      EXPECT_NE(safe.Dashes[i], safe.Dashes[j]) << i << " " << j;
}

}  // namespace
