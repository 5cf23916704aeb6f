/*
 * Checks printing of the chart at three levels: the arithmetic of the picture's size, the
 * enlarging as drawn on a plain image, and whole print runs started by the main window's print
 * command. For the whole runs a seam replaces the program's source of printers with one that
 * counts the jobs and writes A4 pages to a PDF in a temporary folder. That PDF is rasterised with
 * pdftoppm and compared, chart pixel by chart pixel, with the canvas. The failure cases lay
 * another printer source and a printer state over this and expect one message, no PDF and an
 * unchanged chart.
 */
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstring>
#include <map>

#include "MainWindowFixture.h"
#include "platform/PrinterState.h"
#include "platform/TPrinter.h"
#include "support/ScopedSeam.h"
#include "ui/PrintedPicture.h"

namespace {

// The page sizes are those of the printable area in printer pixels, the chart sizes are in screen
// pixels.
struct SizeCase {
  const char* what;
  int pageWidth, pageHeight, chartWidth, chartHeight;
  QSize expected;
};

class PrintedSize : public testing::TestWithParam<SizeCase> {};

// On a portrait page the width is halved and the height follows from the chart's proportions; on a
// landscape or square one the height is halved and the width follows. A side that then exceeds the
// area is cut to it, and the other shrinks in proportion.
TEST_P(PrintedSize, HalfThePageAlongItsShorterSideRoundedHalvesToEven) {
  const SizeCase& c = GetParam();
  EXPECT_EQ(PrintedPictureSize(c.pageWidth, c.pageHeight, c.chartWidth, c.chartHeight), c.expected)
      << c.what;
}

// In the first case 4800 / 2 = 2400 and 2400 * 240 / 453 = 1271.52, so 1272. In the too wide one,
// half the height is 2400, which would need a width of 2400 * 2000 / 100 = 48000; the width is
// held at 6800 and the height becomes 6800 * 100 / 2000 = 340. A chart or an area without size
// must give 0 by 0, not a division by zero.
INSTANTIATE_TEST_SUITE_P(
    Table, PrintedSize,
    testing::Values(
        SizeCase{"portrait: 1271.52 high", 4800, 6800, 453, 240, {2400, 1272}},
        SizeCase{"landscape", 6800, 4800, 453, 240, {4530, 2400}},
        SizeCase{
            "a square area counts as landscape; 5662.5 wide", 6000, 6000, 453, 240, {5662, 3000}},
        SizeCase{"odd width: 2480.5 rounds down to even", 4961, 7016, 453, 240, {2480, 1314}},
        SizeCase{"odd width: 2481.5 rounds up to even", 4963, 7016, 453, 240, {2482, 1315}},
        SizeCase{"2498.5 wide, exact only in long double", 4000, 2630, 285, 150, {2498, 1315}},
        SizeCase{
            "too wide a chart shrinks to the area's width", 6800, 4800, 2000, 100, {6800, 340}},
        SizeCase{
            "too tall a chart shrinks to the area's height", 4800, 6800, 100, 2000, {340, 6800}},
        SizeCase{"a chart of width 0", 4800, 6800, 0, 240, {0, 0}},
        SizeCase{"no printable area", 0, 0, 453, 240, {0, 0}}));

// A picture from rows of letters, one a pixel: w white, g grey, r red, b blue.
QImage Picture(const std::vector<const char*>& rows) {
  // The lookup with at() throws on a letter missing here, so a mistyped row fails its test instead
  // of painting some default colour.
  const std::map<char, QRgb> colours{{'w', qRgb(255, 255, 255)},
                                     {'g', qRgb(128, 128, 128)},
                                     {'r', qRgb(255, 0, 0)},
                                     {'b', qRgb(0, 0, 255)}};
  // The first row sets the width. A shorter row would run into its terminating zero, which at()
  // refuses, and a longer one would be cut off.
  QImage picture(int(std::strlen(rows[0])), int(rows.size()), QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x)
      picture.setPixel(x, y, colours.at(rows[y][x]));
  }
  return picture;
}

// The size is that of the enlarged picture in pixels, and need not be a multiple of the rows and
// columns.
struct EnlargeCase {
  const char* what;
  std::vector<const char*> rows;
  QSize size;
};

// GoogleTest finds this by the type of its argument and names the case by it in a failure, where
// it would otherwise print the raw bytes of the struct.
void PrintTo(const EnlargeCase& c, std::ostream* os) {
  *os << c.what;
}

class Enlarged : public testing::TestWithParam<EnlargeCase> {};

// Drawn on an image, where a rectangle covers exactly its pixels: each pixel of the area takes
// the colour of the chart pixel whose block holds it, and nothing beyond the area is touched.
TEST_P(Enlarged, EveryPixelOfTheAreaTakesItsChartPixelsColour) {
  const EnlargeCase& c = GetParam();
  const QImage picture = Picture(c.rows);
  // A colour that no letter of Picture stands for, so a pixel left out inside the area or painted
  // outside it cannot pass as right.
  constexpr QRgb kUntouched = qRgb(1, 2, 3);
  // Three spare columns and rows, to catch drawing that spills over the right or bottom edge.
  QImage page(c.size + QSize(3, 3), QImage::Format_RGB32);
  page.fill(kUntouched);
  {
    // The painter lives in a block of its own, so that it has finished with the page before the
    // pixels are read.
    QPainter painter(&page);
    DrawEnlarged(painter, picture, c.size);
  }
  // Block x spans the columns from x * size / width up to (x + 1) * size / width.
  const auto block = [](int at, int size, int count) {
    // With 4 chart columns on 10 pixels the blocks end at 2, 5, 7 and 10, so pixel 5 is in block
    // 2. When shrinking, a block can be empty and is passed over: 4 columns on 3 pixels end at 0,
    // 1, 2 and 3, so pixel 0 takes column 1.
    int x = 0;
    while ((int64_t{x} + 1) * size / count <= at)
      ++x;
    return x;
  };
  int differ = 0;
  for (int v = 0; v < page.height(); ++v) {
    for (int u = 0; u < page.width(); ++u) {
      const bool inside = u < c.size.width() && v < c.size.height();
      const QRgb expected = inside ? picture.pixel(block(u, c.size.width(), picture.width()),
                                                   block(v, c.size.height(), picture.height()))
                                   : kUntouched;
      // Every wrong pixel is counted but just the first is described, which keeps a wholly wrong
      // picture from flooding the log.
      if (page.pixel(u, v) != expected && differ++ == 0) {
        ADD_FAILURE() << c.what << ": pixel " << u << "," << v << " is " << std::hex
                      << page.pixel(u, v) << ", not " << expected;
      }
    }
  }
  EXPECT_EQ(differ, 0) << c.what;
}

// In the first case 4 rows fill 9 pixels, so the blocks are 2, 2, 2 and 3 high: neighbouring
// blocks differ in size even where their rows are alike.
INSTANTIATE_TEST_SUITE_P(
    Pictures, Enlarged,
    testing::Values(
        EnlargeCase{
            "rows repeated, then one of their own", {"wwgg", "wwgg", "wwgg", "rbrb"}, {10, 9}},
        EnlargeCase{"every row differs from the one above", {"wg", "gw", "wg"}, {7, 8}},
        EnlargeCase{"a repeated row again after another", {"ww", "gg", "ww", "ww", "gg"}, {4, 12}},
        EnlargeCase{"one colour only", {"ggg", "ggg"}, {5, 5}},
        EnlargeCase{"shrunk: some rows and columns get no pixel",
                    {"wgrb", "gwbr", "wwww", "rrrr", "bgbg"},
                    {3, 2}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

constexpr int kPrinterDpi = 1200;  // Qt's printers at high resolution
// A quarter of the printer's resolution: one raster pixel stands for 4 by 4 printer pixels.
constexpr int kRasterDpi = 300;

// The margins are 10 mm at the sides and 12 mm above and below. The printer and the test's own
// reckoning of the printable area both use this layout, so they must not drift apart.
QPageLayout A4() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 12, 10, 12),
                     QPageLayout::Millimeter);
}

// Returns a copy, which still holds the old pixels if the canvas is drawn on later. It takes the
// rows to follow one another without padding.
std::vector<uint32_t> Pixels(const TRasterCanvas& canvas) {
  return {canvas.Bits(), canvas.Bits() + canvas.Width() * canvas.Height()};
}

// The main window with its printer writing A4 pages to a PDF file in a temporary folder.
class PrintTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_TRUE(folder.isValid());
    pdf = folder.filePath("page.pdf");
  }

  // The PDF's pages rasterised with no smoothing of any kind.
  std::vector<QImage> Pages() const {
    QProcess pdftoppm;
    // Smoothing would blend colours at the edges of the blocks, and the comparison below is exact.
    pdftoppm.start("pdftoppm", {"-r", QString::number(kRasterDpi), "-aa", "no", "-aaVector", "no",
                                "-png", pdf, folder.filePath("raster")});
    // Without the tool this goes on and returns an empty list; the caller's ASSERT on the number
    // of pages then ends the test.
    EXPECT_TRUE(pdftoppm.waitForFinished(60000)) << "pdftoppm (poppler-utils) must be installed";
    EXPECT_EQ(pdftoppm.exitCode(), 0) << pdftoppm.readAllStandardError().toStdString();
    std::vector<QImage> pages;
    // The tool adds the page number to the raster prefix, so there is one file a page, and the
    // order by name is the order of the pages.
    for (const QString& name : QDir(folder.path()).entryList({"raster*.png"}, QDir::Files))
      pages.emplace_back(folder.filePath(name));
    return pages;
  }

  QTemporaryDir folder;
  QString pdf;
  int jobs = 0;
  // Declared last, so it is destroyed before the path and the counter its function uses. The
  // function reads the path when a printer is asked for, by which time SetUp has filled it in.
  ScopedSeam<PrinterSource> printer{SetPrinterSource, [this] {
                                      ++jobs;
                                      return TPrinter::ToPdfFile(pdf, A4());
                                    }};
};

// Never shown: the page must come from the chart itself, whatever the screen holds.
TEST_F(PrintTest, ThePageCarriesTheChartsPixelsExactlyEnlargedAtTheAreasTopLeft) {
#ifdef _WIN32
  GTEST_SKIP() << "the page is read back with poppler's pdftoppm, which Windows lacks; the same "
                  "PDF writer is checked on Linux";
#endif
  // Small enough that each chart pixel is a block of many raster pixels at 300 dpi.
  Map()->resize(96, 60);
  window->DrawChart();
  const TRasterCanvas& chart = Map()->Canvas();
  const std::vector<uint32_t> before = Pixels(chart);

  window->mnyPrintClick();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(jobs, 1);
  EXPECT_EQ(Pixels(chart), before) << "printing leaves the chart alone";

  const std::vector<QImage> pages = Pages();
  ASSERT_EQ(pages.size(), 1u);
  const QImage& page = pages[0];
  // 595 * 300 / 72 = 2479.2 and 842 * 300 / 72 = 3508.3.
  EXPECT_EQ(page.size(), QSize(2480, 3509)) << "A4, 595 × 842 points, at 300 dpi rounded up";

  const QRect area = A4().paintRectPixels(kPrinterDpi);
  const QSize size = PrintedPictureSize(area.width(), area.height(), 96, 60);
  // The centre of the block of printer pixels from `from` up to `to`, as a raster pixel.
  const auto raster = [](int origin, int64_t from, int64_t to) {
    // Sampling at the centre keeps clear of the edges, where rounding could pick the neighbouring
    // block. With an origin of 472, a block from 0 to 40 has its centre at 492, which is raster
    // pixel 492 * 300 / 1200 = 123.
    return static_cast<int>((origin + (from + to) / 2.0) * kRasterDpi / kPrinterDpi);
  };
  int differ = 0;
  for (int y = 0; y < 60; ++y) {
    const int ry = raster(area.top(), y * size.height() / 60, (y + 1) * size.height() / 60);
    for (int x = 0; x < 96; ++x) {
      const int rx = raster(area.left(), x * size.width() / 96, (x + 1) * size.width() / 96);
      const QRgb printed = page.pixel(rx, ry), shown = chart.Pixel(x, y);
      if (printed != shown && differ++ == 0) {
        ADD_FAILURE() << "chart pixel " << x << "," << y << " is " << std::hex << shown
                      << " on screen but " << printed << " on the page";
      }
    }
  }
  EXPECT_EQ(differ, 0);
  // Nothing beside or below the picture.
  const int right = raster(area.left(), size.width(), size.width() + 40);
  // Both probes lie 20 printer pixels, or 5 raster pixels, beyond the picture. A chart pixel is
  // about 47 printer pixels wide, so a picture one chart pixel too large would be caught.
  const int below = raster(area.top(), size.height(), size.height() + 40);
  EXPECT_EQ(page.pixel(right, raster(area.top(), 0, 0)), qRgb(255, 255, 255));
  EXPECT_EQ(page.pixel(raster(area.left(), 0, 0), below), qRgb(255, 255, 255));
}

// Either side being 0 is enough. The count of jobs staying at 0 shows that no printer is even
// asked for.
TEST_F(PrintTest, AChartShrunkToNothingStartsNoJob) {
  for (QSize empty : {QSize(0, 60), QSize(96, 0)}) {
    Map()->resize(empty);
    window->mnyPrintClick();
  }
  EXPECT_EQ(jobs, 0);
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(QFile::exists(pdf));
}

// A PDF file printer that goes wrong once its job has started.
class FailingPrinter : public TPrinter {
 public:
  enum Fault { kNoPrintableArea, kJobRefusedAtItsEnd };
  FailingPrinter(const QString& pdf, Fault fault) : TPrinter(PdfPrinter(pdf), pdf), fault_(fault) {}

  int PageWidth() const override { return fault_ == kNoPrintableArea ? 0 : TPrinter::PageWidth(); }
  // By now the page has been drawn. Aborting takes the place of the normal end of the job, and the
  // test expects no file to remain after it.
  bool EndDoc() override {
    if (fault_ != kJobRefusedAtItsEnd) return TPrinter::EndDoc();
    Abort();
    SetError("Cannot print: the printer \"test\" did not take the job.");
    return false;
  }

 private:
  // Static because it makes an argument for the base class, before the object itself exists.
  static std::unique_ptr<QPrinter> PdfPrinter(const QString& pdf) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The .pdf suffix of the name makes QPrinter write a PDF instead of using a real printer.
    printer->setOutputFileName(pdf);
    return printer;
  }
  Fault fault_;
};

struct FailureCase {
  const char* what;
  // A function and not a ready printer, because the table is built before the fixture has a folder
  // and a path.
  std::function<std::unique_ptr<TPrinter>(const QString& pdf)> printer;
  QString message;                               // with "%1" for the PDF file's path
  PrinterState state = PrinterState::TakesJobs;  // what the printing system says of the printer
};

void PrintTo(const FailureCase& c, std::ostream* os) {
  *os << c.what;
}

class PrintFailure : public PrintTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(PrintFailure, SaysWhyPrintsNothingAndLeavesTheChartAlone) {
  const FailureCase& c = GetParam();
  // Hides the fixture's printer of the same name for this test, so its job counter plays no part
  // here.
  const ScopedSeam<PrinterSource> printer(SetPrinterSource, [&] { return c.printer(pdf); });
  const ScopedSeam<PrinterStateQuery> state(SetPrinterStateQuery,
                                            [&](const QString&) { return c.state; });
  const std::vector<uint32_t> before = Pixels(Map()->Canvas());

  window->mnyPrintClick();

  // An ASSERT, since the next line reads the first message.
  ASSERT_EQ(messages.size(), 1u) << c.what;
  // The path is put in only where there is a place for it, as QString::arg warns about a text
  // without a marker.
  EXPECT_EQ(messages[0], c.message.contains("%1") ? c.message.arg(pdf) : c.message) << c.what;
  EXPECT_FALSE(QFile::exists(pdf)) << c.what;
  EXPECT_EQ(Pixels(Map()->Canvas()), before) << c.what;
}

// The two cases with a printer state use a PDF printer that could do the job, so the refusal comes
// from the state alone.
INSTANTIATE_TEST_SUITE_P(
    Seam, PrintFailure,
    testing::Values(
        FailureCase{"no default printer",
                    [](const QString&) { return TPrinter::OnPrinter(QPrinterInfo()); },
                    "Cannot print: there is no default printer."},
        FailureCase{"a printer that refuses jobs",
                    [](const QString& pdf) { return TPrinter::ToPdfFile(pdf, A4()); },
                    "Cannot print: the printer \"%1\" is not accepting jobs.",
                    PrinterState::NotAccepting},
        FailureCase{"a stopped printer",
                    [](const QString& pdf) { return TPrinter::ToPdfFile(pdf, A4()); },
                    "Cannot print: the printer \"%1\" is stopped.", PrinterState::Stopped},
        FailureCase{"a job that cannot start",
                    [](const QString& pdf) {
                      // The PDF's path names no file yet and is used here as a folder, so the
                      // output cannot be opened.
                      return TPrinter::ToPdfFile(pdf + "/no-such-folder/page.pdf", A4());
                    },
                    "Cannot print: the file \"%1/no-such-folder/page.pdf\" could not be written."},
        FailureCase{"a page with no printable area",
                    [](const QString& pdf) {
                      return std::make_unique<FailingPrinter>(pdf,
                                                              FailingPrinter::kNoPrintableArea);
                    },
                    "Cannot print: the page of \"%1\" has no room for the chart."},
        FailureCase{"a job refused at its end",
                    [](const QString& pdf) {
                      return std::make_unique<FailingPrinter>(pdf,
                                                              FailingPrinter::kJobRefusedAtItsEnd);
                    },
                    "Cannot print: the printer \"test\" did not take the job."}));

}  // namespace
