#include "components/TMarsCaption.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QTest>

namespace {

// 64 bands over 100 pixels: uneven band widths show whether bands start where they should.
constexpr int kWidth = 100;
const QPoint kCloseButton(kWidth - 9, TMarsCaption::kHeight / 2);
const QPoint kBar(kWidth / 2, TMarsCaption::kHeight / 2);

class CountingCaption : public TMarsCaption {
 public:
  using TMarsCaption::TMarsCaption;
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent* event) override {
    ++paints;
    TMarsCaption::paintEvent(event);
  }
};

class Caption : public testing::Test {
 protected:
  Caption() {
    window.setWindowTitle("Ondulor");
    window.resize(kWidth, 60);
    caption = new CountingCaption(&window);
    caption->setGeometry(0, 0, kWidth, TMarsCaption::kHeight);
  }

  void ShowActive() {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  QImage Picture() {
    QImage image(caption->size(), QImage::Format_RGB32);
    caption->render(&image);
    return image;
  }

  QWidget window;
  CountingCaption* caption;
};

struct BandCase {
  bool active;
  int x;
  QColor colour;
};

void PrintTo(const BandCase& c, std::ostream* os) {
  *os << (c.active ? "active" : "inactive") << " x " << c.x;
}

class CaptionBands : public Caption, public testing::WithParamInterface<BandCase> {};

TEST_P(CaptionBands, RunFromTheBeginColourToTheEndColour) {
  const BandCase& c = GetParam();
  if (c.active) ShowActive();
  EXPECT_EQ(Picture().pixelColor(c.x, 0), c.colour) << "x " << c.x;
}

// Pixel 1 is already the second band; pixel 50 is band 32, the first past the middle.
INSTANTIATE_TEST_SUITE_P(Pixels, CaptionBands,
                         testing::Values(BandCase{true, 0, QColor(255, 0, 0)},
                                         BandCase{true, 1, QColor(251, 0, 4)},
                                         BandCase{true, 50, QColor(126, 0, 129)},
                                         BandCase{true, kWidth - 1, QColor(0, 0, 255)},
                                         BandCase{false, 0, QColor(128, 128, 128)},
                                         BandCase{false, 1, QColor(129, 129, 129)},
                                         BandCase{false, 50, QColor(160, 160, 160)},
                                         BandCase{false, kWidth - 1, QColor(192, 192, 192)}));

TEST_F(Caption, BandColourStaysWithinTheEndsForBandsOutOfRange) {
  EXPECT_EQ(caption->BandColor(-1, true), QColor(255, 0, 0));
  EXPECT_EQ(caption->BandColor(caption->NumColors, true), QColor(0, 0, 255));
  caption->NumColors = 1;
  EXPECT_EQ(caption->BandColor(0, false), caption->InactiveBeginColor);
}

TEST_F(Caption, DrawsTheWindowTitleLeftOfTheCloseButton) {
  window.setWindowTitle("");
  const QImage untitled = Picture();
  window.setWindowTitle("Ondulor");
  const QImage titled = Picture();
  const QRect text(0, 0, kWidth / 2, TMarsCaption::kHeight);
  const QRect button(kWidth - 14, 0, 14, TMarsCaption::kHeight);
  EXPECT_NE(titled.copy(text), untitled.copy(text));
  EXPECT_EQ(titled.copy(button), untitled.copy(button));
}

TEST_F(Caption, RepaintsWhenTheTitleOrTheActivationChanges) {
  QWidget other;
  other.show();
  ShowActive();
  QCoreApplication::processEvents();

  const std::pair<const char*, std::function<void()>> changes[] = {
      {"title", [&] { window.setWindowTitle("Biorhythm"); }},
      {"deactivated", [&] { other.activateWindow(); }},
      {"activated", [&] { window.activateWindow(); }},
  };
  for (const auto& [name, change] : changes) {
    caption->paints = 0;
    change();
    QTest::qWait(20);
    EXPECT_GT(caption->paints, 0) << name;
  }
}

struct CloseCase {
  QPoint press;
  QPoint release;
  bool closes;
};

void PrintTo(const CloseCase& c, std::ostream* os) {
  *os << "press " << c.press.x() << "," << c.press.y() << " release " << c.release.x() << ","
      << c.release.y();
}

class CaptionClose : public Caption, public testing::WithParamInterface<CloseCase> {};

TEST_P(CaptionClose, ClosesTheWindowOnlyForAClickOnTheCloseButton) {
  const CloseCase& c = GetParam();
  ShowActive();
  QTest::mousePress(caption, Qt::LeftButton, {}, c.press);
  QTest::mouseRelease(caption, Qt::LeftButton, {}, c.release);
  EXPECT_EQ(window.isVisible(), !c.closes);
}

INSTANTIATE_TEST_SUITE_P(Clicks, CaptionClose,
                         testing::Values(CloseCase{kCloseButton, kCloseButton, true},
                                         CloseCase{kCloseButton, kBar, false},
                                         CloseCase{kBar, kCloseButton, false},
                                         CloseCase{kBar, kBar, false}));

}  // namespace
