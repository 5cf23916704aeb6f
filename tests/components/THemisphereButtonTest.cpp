/*
 * Drives an elliptical push button with simulated mouse and key events, then checks the clicks it
 * emits and the pixels it paints. The fixture puts the button in a shown window and counts its
 * OnClick signals. Drawing is tested by rendering the button to an image and either finding the
 * dark ink in it or comparing greys, so a one-pixel shift shows without stored reference pictures.
 * The hit test for the ellipse is checked separately, on a button without a window.
 */
#include "components/THemisphereButton.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QTest>

namespace {

constexpr int kSize = 60;
const QPoint kCentre(kSize / 2, kSize / 2);
// The pixel's centre is 27.5 from the middle on both axes: 2 x 27.5² = 1512.5, more than the
// squared radius, 900.
const QPoint kCorner(2, 2);  // inside the widget, outside the ellipse
const QPoint kOutside(kSize + 10, kSize + 10);

class HemisphereButton : public testing::Test {
 protected:
  HemisphereButton() {
    // The window owns the button and deletes it, so the fixture does not.
    button = new THemisphereButton(&window);
    button->setGeometry(0, 0, kSize, kSize);
    button->SetGlyphPath(":/REFRESH");
    QObject::connect(button, &THemisphereButton::OnClick, [this] { ++clicks; });
    // At 100 x 100 the window still contains kOutside, (70, 70), which is beyond the button.
    window.resize(kSize + 40, kSize + 40);
    window.show();
  }

  QImage Picture() {
    QImage image(button->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    // DrawChildren alone leaves out the window background, so pixels the button does not paint
    // stay white. The corner and row tests depend on this.
    button->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
  }

  // Where the black glyph lies in the picture.
  static QRect GlyphBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        // The bevel and face must stay at grey 32 or lighter, or they would count as ink. With no
        // ink at all the rectangle stays empty, which callers check before comparing positions.
        if (qGray(image.pixel(x, y)) < 32) bounds |= QRect(x, y, 1, 1);
      }
    }
    return bounds;
  }

  QWidget window;
  THemisphereButton* button;
  int clicks = 0;
};

struct ClickCase {
  const char* name;
  Qt::MouseButton mouseButton;
  QPoint press;
  QPoint release;
  int clicks;
};

// GoogleTest finds this by argument type and prints the name instead of the struct's raw bytes.
void PrintTo(const ClickCase& c, std::ostream* os) {
  *os << c.name;
}

// WithParamInterface adds just the parameter; TestWithParam would bring in a second testing::Test
// base.
class HemisphereButtonClicks : public HemisphereButton,
                               public testing::WithParamInterface<ClickCase> {};

TEST_P(HemisphereButtonClicks, OnlyForTheLeftButtonPressedAndReleasedInsideTheEllipse) {
  const ClickCase& c = GetParam();
  QTest::mousePress(button, c.mouseButton, {}, c.press);
  QTest::mouseRelease(button, c.mouseButton, {}, c.release);
  EXPECT_EQ(clicks, c.clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HemisphereButtonClicks,
    testing::Values(ClickCase{"inside", Qt::LeftButton, kCentre, kCentre, 1},
                    ClickCase{"corner", Qt::LeftButton, kCorner, kCorner, 0},
                    ClickCase{"pressed in the corner", Qt::LeftButton, kCorner, kCentre, 0},
                    ClickCase{"released in the corner", Qt::LeftButton, kCentre, kCorner, 0},
                    ClickCase{"released outside", Qt::LeftButton, kCentre, kOutside, 0},
                    ClickCase{"right button", Qt::RightButton, kCentre, kCentre, 0}));

TEST_F(HemisphereButton, GlyphSinksOnePixelWhileHeldInsideTheEllipseAndClicksOnReleaseThere) {
  const QRect up = GlyphBounds(Picture());
  ASSERT_FALSE(up.isEmpty()) << "the glyph did not load";
  EXPECT_TRUE(up.contains(kCentre)) << "centred";
  const QRect down = up.translated(1, 1);

  QTest::mousePress(button, Qt::LeftButton, {}, kCentre);
  EXPECT_EQ(GlyphBounds(Picture()), down) << "pressed";
  // The same press goes on through the moves: leaving lifts the glyph without ending the hold, and
  // the whole sequence yields a single click.
  QTest::mouseMove(button, kCorner);
  EXPECT_EQ(GlyphBounds(Picture()), up) << "moved out";
  QTest::mouseMove(button, kCentre);
  EXPECT_EQ(GlyphBounds(Picture()), down) << "moved back in";
  QTest::mouseRelease(button, Qt::LeftButton, {}, kCentre);
  EXPECT_EQ(GlyphBounds(Picture()), up) << "released";
  EXPECT_EQ(clicks, 1);
}

TEST_F(HemisphereButton, CaptionIsCentredAndSinksOnePixelWhileHeld) {
  button->SetGlyphPath("");
  button->SetCaption("Seek");
  const QRect up = GlyphBounds(Picture());
  ASSERT_FALSE(up.isEmpty()) << "no caption drawn";
  // QRect::center() rounds down, so ink from 20 to 39 has its centre at 29, not 30; the tolerance
  // allows for that.
  EXPECT_LE(std::abs(up.center().x() - kCentre.x()), 1);
  EXPECT_LE(std::abs(up.center().y() - kCentre.y()), 1);
  QTest::mousePress(button, Qt::LeftButton, {}, kCentre);
  EXPECT_EQ(GlyphBounds(Picture()), up.translated(1, 1));
  QTest::mouseRelease(button, Qt::LeftButton, {}, kCentre);
}

TEST_F(HemisphereButton, IsAFaceLitFromTheUpperLeftInALoweredBevel) {
  button->SetGlyphPath("");
  const QImage image = Picture();
  const auto grey = [&](int x, int y) { return qGray(image.pixel(x, y)); };
  // Pixels 29 pixels from the centre on the diagonal lie in the bevel; 24 pixels, on the face.
  EXPECT_LT(grey(9, 9), grey(50, 50)) << "bevel";
  // Each pair mirrors through the centre (12 + 47 = 59), so only the direction of the light can
  // make the greys differ. The face is lighter at the upper left, the bevel darker.
  EXPECT_GT(grey(12, 12), grey(47, 47)) << "face";
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white)) << "corner left unpainted";
}

// The face is filled a few rows at a time; no row may be left out, whatever the height.
TEST_F(HemisphereButton, EveryRowDownTheMiddleIsPainted) {
  button->SetGlyphPath("");
  for (const QSize size : {QSize(44, 28), QSize(59, 29), QSize(7, 50), QSize(120, 9)}) {
    button->resize(size);
    const QImage image = Picture();
    for (int y = 0; y < size.height(); ++y) {
      // In the middle column even the first and last rows lie inside the ellipse, so white there
      // means a skipped row.
      EXPECT_NE(image.pixelColor(size.width() / 2, y), QColor(Qt::white))
          << size.width() << "x" << size.height() << ", row " << y;
    }
  }
}

struct EllipseCase {
  QPoint point;
  bool inside;
};

void PrintTo(const EllipseCase& c, std::ostream* os) {
  *os << c.point.x() << "," << c.point.y();
}

class HemisphereButtonEllipse : public testing::TestWithParam<EllipseCase> {};

// A wide button, so that mixing up the two radii shows.
TEST_P(HemisphereButtonEllipse, HoldsThePixelsWhoseCentresAreInside) {
  THemisphereButton button;
  button.resize(40, 20);
  EXPECT_EQ(button.InsideEllipse(GetParam().point), GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(Points, HemisphereButtonEllipse,
                         testing::Values(EllipseCase{{20, 10}, true}, EllipseCase{{0, 10}, true},
                                         EllipseCase{{39, 9}, true}, EllipseCase{{20, 0}, true},
                                         EllipseCase{{19, 19}, true}, EllipseCase{{5, 3}, true},
                                         EllipseCase{{0, 0}, false}, EllipseCase{{3, 3}, false},
                                         EllipseCase{{39, 19}, false}, EllipseCase{{40, 10}, false},
                                         EllipseCase{{20, -1}, false}));

}  // namespace

namespace {

// The keyboard reaches the button by Tab alone, sees where it is, and presses it with Space or
// Return; a click leaves the focus where it was.
TEST_F(HemisphereButton, TakesTheFocusByTabShowsItAndClicksOnSpaceOrReturn) {
  // Created after the button, it comes later in the tab order, so Tab from it wraps round to the
  // button.
  auto* before = new QWidget(&window);
  before->setFocusPolicy(Qt::StrongFocus);
  before->move(0, kSize + 5);
  // A child added to a window already shown stays hidden until shown itself, and a hidden widget
  // cannot hold the focus.
  before->show();
  window.activateWindow();
  // hasFocus() is true only in the active window, and activation may arrive late.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  before->setFocus();
  QTest::mouseClick(button, Qt::LeftButton, {}, kCentre);
  EXPECT_TRUE(before->hasFocus());
  EXPECT_EQ(clicks, 1);

  const QImage unfocused = Picture();
  QTest::keyClick(before, Qt::Key_Tab);
  ASSERT_TRUE(button->hasFocus());
  EXPECT_NE(Picture(), unfocused) << "a focus mark";
  // Three of these keys click, on top of the one mouse click, making 4; A must add none.
  for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_A})
    QTest::keyClick(button, key);
  EXPECT_EQ(clicks, 4);
}

// On a screen of twice the density the glyph's diagonals are drawn finer than 2 x 2 blocks of the
// ordinary one.
TEST_F(HemisphereButton, DrawsItsGlyphInFinerStepsOnADenserScreen) {
  const QImage ordinary = Picture();
  QImage dense(button->size() * 2, QImage::Format_RGB32);
  // The image has 120 x 120 pixels but still measures 60 x 60 in the button's coordinates, so
  // ordinary pixel (x, y) covers the four dense ones from (2x, 2y).
  dense.setDevicePixelRatio(2);
  dense.fill(Qt::white);
  button->render(&dense, QPoint(), QRegion(), QWidget::DrawChildren);
  const QRect glyph = GlyphBounds(ordinary);
  ASSERT_FALSE(glyph.isEmpty());
  int finer = 0;
  for (int y = glyph.top(); y <= glyph.bottom(); ++y) {
    for (int x = glyph.left(); x <= glyph.right(); ++x) {
      const bool ink = qGray(ordinary.pixel(x, y)) < 32;
      for (const QPoint quarter : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
        // Counts quarters whose ink differs from their ordinary pixel; a glyph merely doubled in
        // size would give 0.
        if ((qGray(dense.pixel(QPoint(2 * x, 2 * y) + quarter)) < 32) != ink) ++finer;
      }
    }
  }
  EXPECT_GT(finer, 0);
}

}  // namespace
