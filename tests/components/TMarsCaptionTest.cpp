/*
 * Checks a caption bar through real Qt widgets: its pixels are read back from a rendered image,
 * and its mouse handling is judged by what happens to the window around it. One fixture takes the
 * bar as constructed, with a close button drawn at the right end; another switches it to normal
 * height, where the buttons are child widgets. Two subclasses count, one the paints and the other
 * the moves a drag would start. Each bar belongs to its parent window, which deletes it. Tests of
 * active colours, repaints and closing activate the window first.
 */
#include "components/TMarsCaption.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <string>

#include "components/TCaptionButton.h"

namespace {

// 64 bands over 100 pixels: uneven band widths show whether bands start where they should.
constexpr int kWidth = 100;
// x = 91 lies in the strip from 86 to 99 that the title test treats as the close button; kBar at x
// = 50 is well to the left of it.
const QPoint kCloseButton(kWidth - 9, TMarsCaption::kHeight / 2);
const QPoint kBar(kWidth / 2, TMarsCaption::kHeight / 2);

class CountingCaption : public TMarsCaption {
 public:
  using TMarsCaption::TMarsCaption;
  int paints = 0;

 protected:
  // Passes the event on after counting, so the bar is still drawn. Picture() raises the count too,
  // because render() paints through this method.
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

  // Waits for real activation, since the band colours depend on it. A failed ASSERT returns from
  // this helper but not from the test that called it.
  void ShowActive() {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  QImage Picture() {
    // RGB32 keeps no alpha, so its pixels compare equal to opaque colours. render() also draws a
    // hidden widget, which the inactive cases rely on.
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

// The expected colours put band i at i/63 of the way between the two ends, fractions dropped. Band
// 1 moves by 255 / 63 = 4, giving (251, 0, 4); band 32 starts at pixel 32 * 100 / 64 = 50 and
// moves by 129, giving (126, 0, 129).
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

// NumColors itself is the first index past the last band. With a single band there is no distance
// between first and last to divide by, and the begin colour is expected.
TEST_F(Caption, BandColourStaysWithinTheEndsForBandsOutOfRange) {
  EXPECT_EQ(caption->BandColor(-1, true), QColor(255, 0, 0));
  EXPECT_EQ(caption->BandColor(caption->NumColors, true), QColor(0, 0, 255));
  caption->NumColors = 1;
  EXPECT_EQ(caption->BandColor(0, false), caption->InactiveBeginColor);
}

TEST_F(Caption, DrawsTheWindowTitleLeftOfTheCloseButton) {
  // The untitled picture is the baseline: the title must change the left half and leave the last
  // 14 pixels as they were.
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
  // Lets the paints caused by showing and activating finish, so that they are not counted as the
  // effect of the first change.
  QCoreApplication::processEvents();

  // The order matters: the window starts active, so it has to lose activation to the other window
  // before it can gain it again.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"title", [&] { window.setWindowTitle("Biorhythm"); }},
      {"deactivated", [&] { other.activateWindow(); }},
      {"activated", [&] { window.activateWindow(); }},
  };
  for (const auto& [name, change] : changes) {
    caption->paints = 0;
    change();
    // A repaint may be posted rather than done at once, so the event loop has to run before the
    // count is read.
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

// Press and release must both hit the button; sliding onto it or off it between the two leaves the
// window open.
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

// A sizeable window's bar on a 200-pixel window: normal height, three buttons at the right.
class SizeableCaption : public testing::Test {
 protected:
  SizeableCaption() {
    window.setWindowTitle("Seek a day");
    window.resize(200, 100);
    caption = new TMarsCaption(&window);
    // Must come before setGeometry, which takes over the height the bar has in this mode.
    caption->SetToolWindow(false);
    caption->setGeometry(0, 0, 200, caption->height());
    window.show();
  }

  // Returns null when no button has that kind. Look a button up again after a click that maximises
  // or restores, because the kind on offer changes.
  TCaptionButton* Button(TCaptionButton::TKind kind) const {
    for (TCaptionButton* button : caption->findChildren<TCaptionButton*>()) {
      if (button->Kind() == kind) return button;
    }
    return nullptr;
  }

  QWidget window;
  TMarsCaption* caption;
};

TEST_F(SizeableCaption, HasNormalHeightAndMinimiseMaximiseCloseAtTheRight) {
  using TKind = TCaptionButton::TKind;
  EXPECT_EQ(caption->height(), TMarsCaption::kNormalHeight);
  ASSERT_NE(Button(TKind::ckClose), nullptr);
  ASSERT_NE(Button(TKind::ckMaximize), nullptr);
  ASSERT_NE(Button(TKind::ckMinimize), nullptr);
  // Counted from the right edge: 200 - 2 - 16 = 182 for close, a gap of 2 and 16 more give 164,
  // and minimise joins maximise without a gap at 164 - 16 = 148.
  EXPECT_EQ(Button(TKind::ckClose)->geometry(), QRect(182, 2, 16, 14));
  EXPECT_EQ(Button(TKind::ckMaximize)->geometry(), QRect(164, 2, 16, 14));
  EXPECT_EQ(Button(TKind::ckMinimize)->geometry(), QRect(148, 2, 16, 14));

  caption->SetToolWindow(true);  // back to the small bar with its own close button
  EXPECT_EQ(caption->height(), TMarsCaption::kHeight);
  // findChildren still returns objects waiting for deleteLater, so the buttons have to be gone as
  // soon as the mode changes.
  EXPECT_TRUE(caption->findChildren<TCaptionButton*>().isEmpty());
}

TEST_F(SizeableCaption, ButtonsMinimiseMaximiseRestoreAndClose) {
  using TKind = TCaptionButton::TKind;
  QTest::mouseClick(Button(TKind::ckMaximize), Qt::LeftButton);
  EXPECT_TRUE(window.isMaximized());
  EXPECT_EQ(Button(TKind::ckMaximize), nullptr) << "the maximise button turned into restore";
  ASSERT_NE(Button(TKind::ckRestore), nullptr);
  QTest::mouseClick(Button(TKind::ckRestore), Qt::LeftButton);
  EXPECT_FALSE(window.isMaximized());
  ASSERT_NE(Button(TKind::ckMaximize), nullptr);

  QTest::mouseClick(Button(TKind::ckMinimize), Qt::LeftButton);
  EXPECT_TRUE(window.isMinimized());
  // Leaves the minimised state so that the close click is tried on a normal window.
  window.showNormal();

  QTest::mouseClick(Button(TKind::ckClose), Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
}

// The only way back from a maximised window whose buttons something else covers.
TEST_F(SizeableCaption, ADoubleClickOnTheBarMaximisesAndRestores) {
  QTest::mouseDClick(caption, Qt::LeftButton, {}, QPoint(50, 9));
  EXPECT_TRUE(window.isMaximized());
  QTest::mouseDClick(caption, Qt::LeftButton, {}, QPoint(50, 9));
  EXPECT_FALSE(window.isMaximized());
}

// The same gesture as on the sizeable bar, here on a bar still in its initial mode, which must
// ignore it.
TEST_F(Caption, ADoubleClickOnAToolWindowsBarMaximisesNothing) {
  ShowActive();
  QTest::mouseDClick(caption, Qt::LeftButton, {}, kBar);
  EXPECT_FALSE(window.isMaximized());
}

TEST_F(SizeableCaption, AClickOnTheBarBesideTheButtonsClosesNothing) {
  // Pixel 199 is right of the close button, which ends at 197, but would fall in the tool window's
  // 14-pixel close strip. Pixel 181 is in the gap between maximise and close.
  QTest::mouseClick(caption, Qt::LeftButton, {}, QPoint(199, 9));
  QTest::mouseClick(caption, Qt::LeftButton, {}, QPoint(181, 9));
  EXPECT_TRUE(window.isVisible());
}

}  // namespace

namespace {

class MoveCountingCaption : public TMarsCaption {
 public:
  using TMarsCaption::TMarsCaption;
  int moves = 0;

 protected:
  // Counts instead of handing the window to the window system, so the test runs without a visible
  // window or a real drag.
  void StartMove() override { ++moves; }
};

struct DragCase {
  const char* name;
  QPoint press;
  QPoint to;  // where the pointer moves before the release
  Qt::MouseButtons held;
  int moves;
};

class CaptionDrag : public testing::TestWithParam<DragCase> {};

// Builds the event by hand so that a case can state which buttons are held, even none in the
// middle of a drag. Qt gives a move event no button of its own, hence NoButton for that type.
void Send(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

// The window system moves the window only once the pointer has moved with the button held; a
// tap on the bar (press and release at one place) leaves it where it is.
TEST_P(CaptionDrag, StartsAMoveOnlyForARealDrag) {
  const DragCase& c = GetParam();
  QWidget window;
  window.resize(kWidth, 60);
  auto* caption = new MoveCountingCaption(&window);
  caption->setGeometry(0, 0, kWidth, TMarsCaption::kHeight);
  Send(caption, QEvent::MouseButtonPress, c.press, Qt::LeftButton);
  Send(caption, QEvent::MouseMove, c.to, c.held);
  Send(caption, QEvent::MouseButtonRelease, c.to, Qt::NoButton);
  // After the release nothing pending is left to start.
  Send(caption, QEvent::MouseMove, c.to + QPoint(20, 0), Qt::LeftButton);
  EXPECT_EQ(caption->moves, c.moves);
}

// The shifts (2, 1) and (4, 0) lie on either side of the distance at which a drag begins. A long
// shift still starts nothing if the button is no longer held or the press was on the close button.
INSTANTIATE_TEST_SUITE_P(
    Drags, CaptionDrag,
    testing::Values(DragCase{"tap", kBar, kBar, Qt::LeftButton, 0},
                    DragCase{"small move", kBar, kBar + QPoint(2, 1), Qt::LeftButton, 0},
                    DragCase{"drag", kBar, kBar + QPoint(4, 0), Qt::LeftButton, 1},
                    DragCase{"button gone", kBar, kBar + QPoint(10, 0), Qt::NoButton, 0},
                    DragCase{"close button", kCloseButton, kCloseButton - QPoint(30, 0),
                             Qt::LeftButton, 0}),
    [](const testing::TestParamInfo<DragCase>& info) {
      // GoogleTest accepts only letters, digits and underscores in these names, so "small move"
      // becomes "small_move".
      std::string name = info.param.name;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

}  // namespace
