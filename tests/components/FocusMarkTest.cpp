// Every focus mark stands out: at least 3:1 between the focused and the unfocused picture, two
// pixels thick where it crosses the middle of the control, and nothing else changes.
#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "components/FocusMark.h"
#include "components/THemisphereButton.h"
#include "components/TImage.h"
#include "components/TRotaryKnob.h"
#include "components/TScrollBar.h"

namespace {

// Relative luminance as WCAG defines it, from 0 for black to 1 for white, since the three weights
// add up to 1. Each sRGB channel is made linear first: channels up to 10 take the straight branch
// (10 / 255 = 0.039), larger ones the power curve, so 128 gives about 0.216 rather than one half.
double Luminance(QRgb rgb) {
  auto linear = [](int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b) {
  const auto [dark, light] = std::minmax({Luminance(a), Luminance(b)});
  return (light + 0.05) / (dark + 0.05);
}

// Renders the control as it is painted at this moment. The common format without alpha lets the
// tests compare whole pictures with == and read plain colours.
QImage Picture(QWidget* control) {
  return control->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The runs of pixels along a line where the focused picture stands out at 3:1 or more.
std::vector<int> MarkedRuns(const QImage& unfocused, const QImage& focused, QPoint from,
                            QPoint step, int count) {
  // Lengths are kept in the order met from the start point. Of 41 pixels with 0, 1, 39 and 40
  // standing out, the result is {2, 2}.
  std::vector<int> runs;
  int run = 0;
  for (int i = 0; i < count; ++i) {
    const QPoint p = from + step * i;
    if (Contrast(unfocused.pixel(p), focused.pixel(p)) >= 3) {
      ++run;
    } else if (run > 0) {
      runs.push_back(run);
      run = 0;
    }
  }
  // A run that reaches the last pixel has no unmarked pixel after it to close it, so it is added
  // here.
  if (run > 0) runs.push_back(run);
  return runs;
}

struct Control {
  // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
  // and underscores.
  const char* name;
  std::function<QWidget*(QWidget* parent)> make;
};

// Shows one control alone in an active window and leaves it without the focus, ready for the
// unfocused picture.
class FocusMark : public testing::TestWithParam<Control> {
 protected:
  void SetUp() override {
    window.resize(200, 100);
    // Made before the window is shown, because a child added to a visible window stays hidden
    // until it is shown itself.
    control = GetParam().make(&window);
    window.show();
    window.activateWindow();
    // A widget has the keyboard focus only while its window is active; if activation fails, the
    // test body is skipped.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    control->clearFocus();  // the window gave its only control the keyboard
  }

  QWidget window;
  // Owned by the window as its child, so it is not deleted here.
  QWidget* control = nullptr;
};

TEST_P(FocusMark, StandsOutAtThreeToOneAndTwoPixelsThick) {
  const QImage unfocused = Picture(control);
  control->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(control->hasFocus());
  const QImage focused = Picture(control);
  const int w = focused.width(), h = focused.height();
  const std::vector<int> across = MarkedRuns(unfocused, focused, {0, h / 2}, {1, 0}, w);
  const std::vector<int> down = MarkedRuns(unfocused, focused, {w / 2, 0}, {0, 1}, h);
  for (const auto& [line, runs] : {std::pair{"across", across}, std::pair{"down", down}}) {
    // Also guards front() and back() below, which need a run to read.
    ASSERT_GE(runs.size(), 2u) << line << ": the mark crosses the middle line twice";
    // Just the outermost runs are measured; whatever else changes between them may have any width.
    EXPECT_GE(runs.front(), 2) << line;
    EXPECT_GE(runs.back(), 2) << line;
  }
  control->clearFocus();
  EXPECT_EQ(Picture(control), unfocused) << "without the focus the control looks as before";
}

// Without a caption the button becomes a square one with a glyph, and the second geometry replaces
// the first.
QWidget* Hemisphere(QWidget* parent, const char* caption) {
  auto* button = new THemisphereButton(parent);
  button->setGeometry(10, 10, 75, 25);
  if (caption) {
    button->SetCaption(caption);
  } else {
    button->setGeometry(10, 10, 29, 29);
    button->SetGlyphPath(":/REFRESH");
  }
  return button;
}

INSTANTIATE_TEST_SUITE_P(
    Controls, FocusMark,
    testing::Values(Control{"Knob",
                            [](QWidget* parent) {
                              auto* knob = new TRotaryKnob(parent);
                              knob->setGeometry(10, 10, 41, 41);
                              return knob;
                            }},
                    Control{"ScrollBar",
                            [](QWidget* parent) {
                              auto* bar = new TScrollBar(parent);
                              bar->setGeometry(10, 10, 121, 9);
                              bar->setRange(-100, 100);
                              return bar;
                            }},
                    Control{"HemisphereButtonWithCaption",
                            [](QWidget* parent) { return Hemisphere(parent, "Seek"); }},
                    Control{"HemisphereButtonWithGlyph",
                            [](QWidget* parent) { return Hemisphere(parent, nullptr); }},
                    Control{"ChartColumn",
                            [](QWidget* parent) {
                              auto* chart = new TImage(parent);
                              chart->setGeometry(10, 10, 19, 40);  // one day column
                              chart->Canvas();                     // white until drawn on
                              chart->SetFocusMark(QRect(0, 0, 19, 40));
                              return chart;
                            }}),
    [](const auto& info) { return std::string(info.param.name); });

// The hemisphere buttons paint a face of their own colour: their caption keeps its colour under a
// dark palette, where the palette's text is white.
TEST(HemisphereButtonCaption, KeepsItsCaptionLegibleUnderADarkPalette) {
  QWidget window;
  window.resize(120, 60);
  QWidget* button = Hemisphere(&window, "Seek");
  window.show();
  const QImage light = Picture(button);
  // Copied from the window's palette so that the three text roles are all that differs between the
  // pictures.
  QPalette dark = window.palette();
  dark.setColor(QPalette::ButtonText, Qt::white);
  dark.setColor(QPalette::WindowText, Qt::white);
  dark.setColor(QPalette::Text, Qt::white);
  button->setPalette(dark);
  EXPECT_EQ(Picture(button), light);
}

TEST(HemisphereButtonCaption, UnderlinesItsAccessKeyOnlyWhileAltIsHeld) {
  QWidget window;
  window.resize(120, 60);
  QWidget* button = Hemisphere(&window, "Seek");
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  // Taken once the window is active, as activation can hand the button the focus and with it the
  // focus mark, which would otherwise count as a difference.
  const QImage plain = Picture(button);
  // Pressed and released in separate steps so that a picture can be taken while the key is down.
  QTest::keyPress(&window, Qt::Key_Alt, Qt::AltModifier);
  const QImage held = Picture(button);
  EXPECT_NE(held, plain) << "the S is underlined";
  QTest::keyRelease(&window, Qt::Key_Alt);
  EXPECT_EQ(Picture(button), plain);
}

}  // namespace
