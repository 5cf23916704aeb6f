/*
 * Checks a status bar made of panels through its stored texts and through pictures of it. The
 * fixture adds two panels, and the drawing tests compare single pixels or find where a picture
 * with text differs from one without. Texts are kept exactly as set even where they are drawn
 * differently. The last panel is expected to fill the bar whatever width it was given, and setting
 * an unchanged text must not cause a paint.
 */
#include "components/TStatusBar.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QTest>
#include <ostream>
#include <string>

namespace {

const QColor kShadow(128, 128, 128);

// The bar the main window builds: a date panel and a time panel.
class StatusBar : public testing::Test {
 protected:
  StatusBar() {
    // Panel 0 covers x 0 to 51, two pixels stay free, and panel 1 starts at 54.
    bar.AddPanel(52);
    bar.AddPanel(50);
    bar.resize(200, 19);
  }

  QImage Picture() { return bar.grab().toImage(); }

  TStatusBar bar;
};

TEST_F(StatusBar, IsNineteenPixelsHigh) {
  EXPECT_EQ(bar.sizeHint().height(), 19);
}

class PanelText : public StatusBar, public testing::WithParamInterface<std::string> {};

// Line breaks must survive in the stored text, although they are drawn as blanks. QString()
// compares equal to an empty string, so it also covers a panel that was not set.
TEST_P(PanelText, ReadsBackAsSet) {
  const QString text = QString::fromStdString(GetParam());
  bar.SetPanelText(1, text);
  EXPECT_EQ(bar.PanelText(1), text);
  EXPECT_EQ(bar.PanelText(0), QString());
}

INSTANTIATE_TEST_SUITE_P(Texts, PanelText,
                         testing::Values("12:00", "", "one\r\ntwo", "one\ntwo", "one\rtwo",
                                         std::string(60, 'W')));

TEST_F(StatusBar, IgnoresPanelsItDoesNotHave) {
  bar.SetPanelText(0, "kept");
  // With two panels, 2 is the first index past the end. Writes there are dropped and reads give an
  // empty text and width 0.
  for (int index : {-1, 2, 1000}) {
    bar.SetPanelText(index, "lost");
    EXPECT_EQ(bar.PanelText(index), QString());
    EXPECT_EQ(bar.PanelWidth(index), 0);
  }
  EXPECT_EQ(bar.PanelText(0), "kept");
  EXPECT_EQ(bar.PanelText(1), QString());
}

struct PixelCase {
  QPoint point;
  QColor colour;
};

void PrintTo(const PixelCase& c, std::ostream* out) {
  *out << "(" << c.point.x() << ", " << c.point.y() << ")";
}

class PanelEdges : public StatusBar, public testing::WithParamInterface<PixelCase> {};

TEST_P(PanelEdges, AreSunkenBoxesTwoPixelsApart) {
  const PixelCase& c = GetParam();
  // Taken from the palette at run time, because the window colour depends on the platform's style.
  const QColor background = bar.palette().window().color();
  const QColor expected = c.colour.isValid() ? c.colour : background;
  EXPECT_EQ(Picture().pixelColor(c.point), expected);
}

// An invalid colour stands for the window background.
INSTANTIATE_TEST_SUITE_P(
    DateAndTimePanels, PanelEdges,
    testing::Values(PixelCase{{10, 0}, kShadow}, PixelCase{{0, 10}, kShadow},
                    PixelCase{{10, 18}, Qt::white}, PixelCase{{51, 10}, Qt::white},
                    PixelCase{{52, 10}, QColor()}, PixelCase{{53, 10}, QColor()},
                    PixelCase{{54, 0}, kShadow}, PixelCase{{54, 10}, kShadow},
                    PixelCase{{80, 18}, Qt::white}, PixelCase{{103, 10}, QColor()},
                    PixelCase{{150, 0}, kShadow}, PixelCase{{198, 10}, QColor()},
                    PixelCase{{199, 10}, Qt::white}));

// The pixels where a picture of the bar differs from the bar with empty panels.
QRect ChangedArea(const QImage& empty, const QImage& withText) {
  // Starts as a null rectangle, which a union ignores, so the result is the box around the
  // differing pixels and stays empty if there are none. Both pictures must have the same size.
  QRect area;
  for (int y = 0; y < empty.height(); ++y) {
    for (int x = 0; x < empty.width(); ++x) {
      if (empty.pixel(x, y) != withText.pixel(x, y)) area |= QRect(x, y, 1, 1);
    }
  }
  return area;
}

// The last panel takes the rest of the bar in each of the window's sizes, and shows its text
// there: the day and the level of the chart's readout.
class LastPanel : public StatusBar, public testing::WithParamInterface<int> {};

TEST_P(LastPanel, ReachesTheBarsRightEdge) {
  const int width = GetParam();
  bar.resize(width, 19);
  // Taken after the resize, so that both pictures compared below have the same width.
  const QImage empty = Picture();
  EXPECT_EQ(empty.pixelColor(width - 1, 10), QColor(Qt::white));
  bar.SetPanelText(1, "Fri 10 Mar 00\r\n    50 %");
  // Panel 1's own width would end at 54 + 50 = 104. Text more than 20 pixels beyond that shows it
  // is drawn across the stretched panel and not cut at the set width.
  EXPECT_GT(ChangedArea(empty, Picture()).right(), 54 + 50 + 20);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LastPanel, testing::Values(197, 365, 529));

class TextPlacement : public StatusBar, public testing::WithParamInterface<std::string> {};

TEST_P(TextPlacement, StaysInsideItsPanelAfterThePadding) {
  const QImage empty = Picture();
  bar.SetPanelText(0, QString::fromStdString(GetParam()));
  const QRect area = ChangedArea(empty, Picture());
  ASSERT_FALSE(area.isEmpty());
  // The panel's edges are at x 0 and 51 and at y 0 and 18, so the text must keep clear of them
  // even when sixty letters are far too wide.
  EXPECT_GE(area.left(), 3);
  EXPECT_LE(area.right(), 50);
  EXPECT_GE(area.top(), 1);
  EXPECT_LE(area.bottom(), 17);
}

INSTANTIATE_TEST_SUITE_P(Texts, TextPlacement,
                         testing::Values("8.1.1998", std::string(60, 'W'), "one\r\ntwo"));

TEST_F(StatusBar, ShowsALineBreakAsABlank) {
  bar.SetPanelText(0, "a b");
  const QImage blank = Picture();
  // The pair "\r\n" has to count as one break: two blanks would shift the b and change the
  // picture.
  for (const char* text : {"a\r\nb", "a\nb", "a\rb"}) {
    bar.SetPanelText(0, text);
    EXPECT_EQ(Picture(), blank) << text;
  }
}

// Counts the paints a text change causes; the clock sets the same text every second.
TEST_F(StatusBar, RepaintsOnlyWhenATextChanges) {
  class PaintCounter : public QObject {
   public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++paints;
      // Returning false lets the event go on to the bar, so it still paints.
      return false;
    }
  } counter;
  bar.SetPanelText(1, "12:00");
  bar.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
  QCoreApplication::processEvents();
  // Installed only after the first exposure has been handled, so paints from showing the bar are
  // not counted.
  bar.installEventFilter(&counter);

  bar.SetPanelText(1, "12:00");
  QCoreApplication::processEvents();
  EXPECT_EQ(counter.paints, 0);

  bar.SetPanelText(1, "12:01");
  QCoreApplication::processEvents();
  // The window system may add paints of its own, so the count has only a lower limit.
  EXPECT_GE(counter.paints, 1);
}

}  // namespace
