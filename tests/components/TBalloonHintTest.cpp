/*
 * Drives the balloon that replaces Qt's tool tips by sending tool tip events straight to a widget,
 * then examines the balloon that the hint object reports. The fixture holds that object and an
 * active window with one hinted child. The tests cover which widget's text is shown, how it is
 * painted and wrapped, where the balloon stands, and what changes or hides it. A null balloon
 * means that none is up.
 */
#include "components/TBalloonHint.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <functional>

namespace {

const QString kLongText =
    "The physical cycle lasts 23 days, the emotional 28, the intellectual 33 and the intuitional "
    "38; the chart shows their average as well.";

// Members are destroyed in reverse order, so the hint object outlives the window and its target.
// The target belongs to the window, which deletes it unless a test has done so already.
class Balloon : public testing::Test {
 protected:
  Balloon() {
    window.resize(200, 100);
    target = new QWidget(&window);
    target->setGeometry(10, 10, 50, 50);
    target->setToolTip("Hello");
    window.show();
    window.activateWindow();
    // A constructor cannot use the ASSERT macros, so a failure here is reported and the test still
    // runs.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  static QRect Screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }
  static QPoint Middle() { return Screen().center(); }

  // Asks the target for its hint as the application does when the pointer rests at a point.
  bool AskAt(const QPoint& global = Middle()) {
    // The event goes directly to the target, so there is no wait for the pointer to rest, and the
    // point may lie outside the target.
    QHelpEvent event(QEvent::ToolTip, target->mapFromGlobal(global), global);
    return QApplication::sendEvent(target, &event);
  }

  // Returns null if no balloon came up. The caller does not own the result.
  QWidget* ShownFor(const QString& text, const QPoint& global = Middle()) {
    target->setToolTip(text);
    AskAt(global);
    return hint.Balloon();
  }

  static QImage Picture(QWidget* balloon) {
    QImage image(balloon->size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and render() leaves alone what the balloon does not
    // paint, so without this fill two pictures of the same balloon could differ.
    image.fill(Qt::transparent);
    balloon->render(&image);
    return image;
  }

  TBalloonHint hint;
  QWidget window;
  QWidget* target;
};

TEST_F(Balloon, ShowsTheHintInsteadOfAToolTip) {
  EXPECT_EQ(hint.Balloon(), nullptr);
  // True means the request was handled, even though no ordinary tool tip appears.
  EXPECT_TRUE(AskAt());
  QWidget* balloon = hint.Balloon();
  ASSERT_NE(balloon, nullptr);
  EXPECT_TRUE(balloon->isVisible());
  EXPECT_EQ(balloon->windowType(), Qt::ToolTip);
  EXPECT_EQ(balloon->accessibleName(), "Hello");
  EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(Balloon, ShowsTheHintOfTheNearestWidgetThatHasOne) {
  target->setToolTip("");
  AskAt();
  EXPECT_EQ(hint.Balloon(), nullptr) << "no hint anywhere";

  auto* panel = new QWidget(&window);
  // The target now sits inside the panel and the panel inside the window, all with hints. With its
  // own hint empty the target must show "Panel", as the nearer of the two, and not "Window".
  target->setParent(panel);
  window.setToolTip("Window");
  panel->setToolTip("Panel");
  for (const QString own : {"Hello", ""}) {
    target->setToolTip(own);
    AskAt();
    ASSERT_NE(hint.Balloon(), nullptr);
    EXPECT_EQ(hint.Balloon()->accessibleName(), own.isEmpty() ? "Panel" : own);
  }
}

// Digits are all as wide as each other, so the two balloons differ only in what they say.
TEST_F(Balloon, PaintsTheText) {
  QWidget* balloon = ShownFor("1111");
  ASSERT_NE(balloon, nullptr);
  const QImage ones = Picture(balloon);
  ShownFor("8888");
  // This reads through the pointer from the first hint, so the test relies on the same widget
  // being used for the second text.
  const QImage eights = Picture(balloon);
  ASSERT_EQ(ones.size(), eights.size());
  EXPECT_NE(ones, eights);
}

TEST_F(Balloon, PaintsAShadowBelowAndRightOfTheBody) {
  QWidget* balloon = ShownFor("Hello");
  ASSERT_NE(balloon, nullptr);
  const QImage image = Picture(balloon);
  // The body is sampled near the top, halfway across; the shadow in the middle of the strip
  // ShadowDepth pixels wide at the right edge, halfway down.
  const QColor body = image.pixelColor(image.width() / 2, 3);
  const QColor shadow =
      image.pixelColor(image.width() - TBalloonHint::ShadowDepth / 2, image.height() / 2);
  EXPECT_EQ(body, QToolTip::palette().color(QPalette::ToolTipBase));
  EXPECT_LT(qGray(shadow.rgb()), qGray(body.rgb()));
}

TEST_F(Balloon, WrapsTextWithinAQuarterOfTheScreen) {
  const int oneLine = ShownFor("Hello")->height();
  // The 300 letters have no space to break at, so they fit the width only if a line may also break
  // inside a word.
  for (const QString& text : {kLongText, QString(300, 'W')}) {
    QWidget* balloon = ShownFor(text);
    ASSERT_NE(balloon, nullptr);
    EXPECT_LE(balloon->width(), QGuiApplication::primaryScreen()->geometry().width() / 4);
    EXPECT_GT(balloon->height(), oneLine);
  }
}

TEST_F(Balloon, BreaksLinesAtWindowsAndUnixLineEnds) {
  const int oneLine = ShownFor("one two")->height();
  const int unixLines = ShownFor("one\ntwo")->height();
  EXPECT_GT(unixLines, oneLine);
  // A carriage return and line feed must count as one break. Counted as two, they would add an
  // empty line and make the balloon taller.
  EXPECT_EQ(ShownFor("one\r\ntwo")->height(), unixLines);
}

struct PlaceCase {
  const char* name;
  QPoint offset;  // from the screen's top-left, or from its bottom-right where negative
  bool left;
  bool below;
};

// The case names contain spaces, which test names may not, so they appear only in the printed
// parameter.
void PrintTo(const PlaceCase& c, std::ostream* os) {
  *os << c.name;
}

class BalloonPlace : public Balloon, public testing::WithParamInterface<PlaceCase> {};

TEST_P(BalloonPlace, PointsFromAboveRightOrFlipsAtTheScreensEdges) {
  const PlaceCase& c = GetParam();
  const QRect screen = Screen();
  // QRect::right() is the last column inside, so one is added to get the edge itself: on a screen
  // with columns 0 to 1919, an offset of -20 gives 1920 - 20 = 1900. An offset of 0 counts from
  // the left or top.
  const QPoint point((c.offset.x() < 0 ? screen.right() + 1 : screen.left()) + c.offset.x(),
                     (c.offset.y() < 0 ? screen.bottom() + 1 : screen.top()) + c.offset.y());
  QWidget* balloon = ShownFor(kLongText, point);
  ASSERT_NE(balloon, nullptr);
  const QRect g = balloon->geometry();
  const int shadow = TBalloonHint::ShadowDepth;
  EXPECT_TRUE(screen.contains(g));
  EXPECT_FALSE(g.contains(point)) << "the pointer must stay on the hinted control";
  if (c.left) {
    // The widget's geometry includes the shadow, so the body's right side, which should meet the
    // pointer, lies ShadowDepth further in.
    EXPECT_NEAR(g.right() - shadow, point.x(), 1);
  } else {
    EXPECT_NEAR(g.left(), point.x(), 1);
  }
  if (c.below) {
    EXPECT_NEAR(g.top(), point.y(), 1);
  } else {
    // The balloon ends on the row just above the pointer, shadow included.
    EXPECT_EQ(g.bottom(), point.y() - 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Points, BalloonPlace,
                         testing::Values(PlaceCase{"room", {300, 300}, false, false},
                                         PlaceCase{"right edge", {-20, 300}, true, false},
                                         PlaceCase{"top edge", {300, 10}, false, true},
                                         PlaceCase{"top right", {-20, 10}, true, true},
                                         PlaceCase{"bottom left", {0, -20}, false, false}));

TEST_F(Balloon, StaysOnTheScreenForAPointOffIt) {
  QWidget* balloon = ShownFor(kLongText, Screen().bottomRight() + QPoint(200, 200));
  ASSERT_NE(balloon, nullptr);
  EXPECT_TRUE(Screen().contains(balloon->geometry()));
}

TEST_F(Balloon, FollowsAHintThatChangesWhileItIsUp) {
  QWidget* balloon = ShownFor("1");
  ASSERT_NE(balloon, nullptr);
  const QRect small = balloon->geometry();

  target->setToolTip(kLongText);
  // The change is followed without another request, and in the same widget. Since the balloon
  // stands above and to the right of the pointer, it grows upward and rightward while its bottom
  // left corner stays put.
  ASSERT_EQ(hint.Balloon(), balloon);
  EXPECT_EQ(balloon->accessibleName(), kLongText);
  EXPECT_GT(balloon->width(), small.width());
  EXPECT_GT(balloon->height(), small.height());
  EXPECT_EQ(balloon->geometry().bottomLeft(), small.bottomLeft()) << "still points at the pointer";

  target->setToolTip("");
  EXPECT_EQ(hint.Balloon(), nullptr);
}

TEST_F(Balloon, IgnoresHintChangesOfOtherWidgets) {
  ShownFor("Hello");
  // The window is the target's parent, but its hint is not the one on show.
  window.setToolTip("Window");
  ASSERT_NE(hint.Balloon(), nullptr);
  EXPECT_EQ(hint.Balloon()->accessibleName(), "Hello");
}

struct HideCase {
  const char* name;
  // The target is passed by reference so that an action which deletes it can also clear the
  // fixture's pointer.
  std::function<void(QWidget& window, QWidget*& target)> action;
};

void PrintTo(const HideCase& c, std::ostream* os) {
  *os << c.name;
}

class BalloonHides : public Balloon, public testing::WithParamInterface<HideCase> {};

TEST_P(BalloonHides, WhenTheUserDoesSomethingElse) {
  // Without a balloon up first, the check after the action would pass even if the action hid
  // nothing.
  ASSERT_NE(ShownFor("Hello"), nullptr);
  GetParam().action(window, target);
  EXPECT_EQ(hint.Balloon(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Events, BalloonHides,
    testing::Values(HideCase{"mouse press",
                             [](QWidget& window, QWidget*&) {
                               // The target covers 10 to 59 in both directions, so this press
                               // lands in the window outside it and must still hide the balloon.
                               QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(150, 50));
                               QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(150, 50));
                             }},
                    HideCase{"key press",
                             [](QWidget& window, QWidget*&) { QTest::keyClick(&window, 'a'); }},
                    HideCase{"wheel",
                             [](QWidget&, QWidget*& target) {
                               QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(),
                                                 QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                                                 Qt::NoScrollPhase, false);
                               QApplication::sendEvent(target, &wheel);
                             }},
                    HideCase{"leave",
                             [](QWidget&, QWidget*& target) {
                               QEvent leave(QEvent::Leave);
                               QApplication::sendEvent(target, &leave);
                             }},
                    HideCase{"widget hidden", [](QWidget&, QWidget*& target) { target->hide(); }},
                    HideCase{"widget destroyed",
                             [](QWidget&, QWidget*& target) {
                               // Deleting a child removes it from its parent, so the window will
                               // not delete it again.
                               delete target;
                               target = nullptr;
                             }},
                    HideCase{"application inactive", [](QWidget&, QWidget*&) {
                               QEvent deactivate(QEvent::ApplicationDeactivate);
                               QApplication::sendEvent(qApp, &deactivate);
                             }}));

TEST_F(Balloon, StaysUpWhenAnotherWidgetIsLeft) {
  ShownFor("Hello");
  // The leave case above hides the balloon when the target is left; the same event for the window
  // around it must not.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&window, &leave);
  EXPECT_NE(hint.Balloon(), nullptr);
}

TEST_F(Balloon, ShowsNothingWhileAMouseButtonIsHeld) {
  const QPoint free(150, 50);
  // The press goes to the native window rather than the widget, so that it passes through the
  // application's input handling and mouseButtons() reports it, as the next line confirms.
  QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, free);
  ASSERT_EQ(QGuiApplication::mouseButtons(), Qt::LeftButton);
  // The request still counts as handled, which keeps Qt from showing its own tool tip instead.
  EXPECT_TRUE(AskAt());
  EXPECT_EQ(hint.Balloon(), nullptr);
  EXPECT_FALSE(QToolTip::isVisible());

  QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, free);
  AskAt();
  EXPECT_NE(hint.Balloon(), nullptr);
}

}  // namespace
