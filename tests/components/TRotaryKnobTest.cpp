/*
 * Checks a rotary knob whose position follows the pointer's angle around its centre and also moves
 * by keys and wheel. The fixture records the position at each change signal, so tests can check
 * how often the knob reports as well as where it ends. Mouse and wheel events go straight to the
 * knob, and the key tests first give it focus in an active window.
 */
#include "components/TRotaryKnob.h"

#include <gtest/gtest.h>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <vector>

namespace {

// The seek dialog's knob: 33 x 25, so its centre lies at (16.5, 12.5).
class Knob : public testing::Test {
 public:
  // The members are public because the step functions in the case table and Key() use the fixture
  // from outside.
  Knob() {
    knob = new TRotaryKnob(&window);
    knob->setGeometry(0, 0, 33, 25);
    // Reads the position while the signal is being handled, so the list holds the new values in
    // order.
    QObject::connect(knob, &TRotaryKnob::OnChange, [this] { changes.push_back(knob->Position()); });
    window.resize(100, 100);
  }

  // A widget has keyboard focus only while its window is active, hence the wait before setFocus.
  void Focus() {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    knob->setFocus();
    ASSERT_TRUE(knob->hasFocus());
  }

  // The delta is in eighths of a degree, so 120 is one notch. Sending the event directly bypasses
  // Qt's choice of a receiver, which leaves the decision to the knob.
  void Wheel(int delta) {
    QWheelEvent event(QPointF(16, 12), knob->mapToGlobal(QPointF(16, 12)), QPoint(),
                      QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(knob, &event);
  }

  QWidget window;
  TRotaryKnob* knob;
  std::vector<int> changes;
};

TEST_F(Knob, StartsAtFifteenOfZeroToThirty) {
  EXPECT_EQ(knob->Min(), 0);
  EXPECT_EQ(knob->Max(), 30);
  EXPECT_EQ(knob->Position(), 15);
}

struct AngleCase {
  const char* name;
  QPointF pointer;
  int position;
};

void PrintTo(const AngleCase& c, std::ostream* os) {
  *os << c.name;
}

class KnobAngles : public Knob, public testing::WithParamInterface<AngleCase> {};

// 290 degrees over 30 steps: about 9.67 degrees a step, rounded to the nearest step.
TEST_P(KnobAngles, PositionFollowsThePointersAngleAroundTheCentre) {
  EXPECT_EQ(knob->PositionAt(GetParam().pointer), GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(
    Pointer, KnobAngles,
    testing::Values(AngleCase{"straight up", {16.5, 0}, 15},
                    AngleCase{"right, 90 degrees", {33, 12.5}, 24},
                    AngleCase{"left, -90 degrees", {0, 12.5}, 6},
                    AngleCase{"upper right, 45 degrees", {26.5, 2.5}, 20},
                    AngleCase{"far outside the knob, same angle", {516.5, -487.5}, 20},
                    AngleCase{"lower right, 135 degrees", {26.5, 22.5}, 29},
                    AngleCase{"lower left, -135 degrees", {6.5, 22.5}, 1},
                    AngleCase{"in the gap, lower right", {18.5, 24.5}, 30},
                    AngleCase{"in the gap, lower left", {14.5, 24.5}, 0},
                    AngleCase{"straight down", {16.5, 25}, 30},
                    AngleCase{"the centre has no angle", {16.5, 12.5}, 15}));

TEST_F(Knob, TurnsWhileTheLeftButtonIsHeldWithOneEventPerWholeNumberChange) {
  // Seen from the centre, up is about -2 degrees and still gives 15, so the press reports nothing.
  // The two points on the right are about 88 and 92 degrees, or 9.1 and 9.5 steps, and both round
  // to 24.
  const QPoint up(16, 0), right(33, 12), nearlyRight(33, 13), left(0, 12);
  QTest::mouseMove(knob, right);
  EXPECT_TRUE(changes.empty()) << "no button held";

  QTest::mousePress(knob, Qt::LeftButton, {}, up);
  QTest::mouseMove(knob, right);
  QTest::mouseMove(knob, nearlyRight);  // the same whole number
  QTest::mouseMove(knob, left);
  QTest::mouseRelease(knob, Qt::LeftButton, {}, left);
  QTest::mouseMove(knob, up);
  EXPECT_EQ(changes, (std::vector<int>{24, 6}));
  EXPECT_EQ(knob->Position(), 6);

  QTest::mousePress(knob, Qt::RightButton, {}, right);
  QTest::mouseMove(knob, right);
  QTest::mouseRelease(knob, Qt::RightButton, {}, right);
  EXPECT_EQ(knob->Position(), 6) << "the right button turns nothing";
}

TEST_F(Knob, APressTurnsTheKnobToThePointer) {
  // The press alone turns the knob; releasing at the same point must not report a second change.
  QTest::mousePress(knob, Qt::LeftButton, {}, QPoint(33, 12));
  QTest::mouseRelease(knob, Qt::LeftButton, {}, QPoint(33, 12));
  EXPECT_EQ(changes, (std::vector<int>{24}));
}

struct StepCase {
  const char* name;
  int start;
  std::function<void(Knob&)> step;
  int position;
};

void PrintTo(const StepCase& c, std::ostream* os) {
  *os << c.name;
}

class KnobKeys : public Knob, public testing::WithParamInterface<StepCase> {};

TEST_P(KnobKeys, StepByOneWithinTheRangeWhenFocused) {
  const StepCase& c = GetParam();
  knob->SetPosition(c.start);
  Focus();
  // Setting the start position may itself have reported a change, so the list is emptied just
  // before the step.
  changes.clear();
  c.step(*this);
  EXPECT_EQ(knob->Position(), c.position);
  // A step that is stopped at an end of the range must stay silent.
  EXPECT_EQ(changes.size(), c.position == c.start ? 0u : 1u);
}

void Key(Knob& k, Qt::Key key) {
  QTest::keyClick(k.knob, key);
}

INSTANTIATE_TEST_SUITE_P(
    KeysAndWheel, KnobKeys,
    testing::Values(StepCase{"up", 15, [](Knob& k) { Key(k, Qt::Key_Up); }, 16},
                    StepCase{"down", 15, [](Knob& k) { Key(k, Qt::Key_Down); }, 14},
                    StepCase{"up at the top", 30, [](Knob& k) { Key(k, Qt::Key_Up); }, 30},
                    StepCase{"down at the bottom", 0, [](Knob& k) { Key(k, Qt::Key_Down); }, 0},
                    StepCase{"left does nothing", 15, [](Knob& k) { Key(k, Qt::Key_Left); }, 15},
                    StepCase{"wheel up a notch", 15, [](Knob& k) { k.Wheel(120); }, 16},
                    StepCase{"wheel down a notch", 15, [](Knob& k) { k.Wheel(-120); }, 14},
                    StepCase{"two half notches", 15,
                             [](Knob& k) {
                               // Half notches add up: 60 + 60 = 120 makes one step to 16, reported
                               // once.
                               k.Wheel(60);
                               k.Wheel(60);
                             },
                             16},
                    StepCase{"wheel past the top", 30, [](Knob& k) { k.Wheel(120); }, 30}));

TEST_F(Knob, TheWheelLeavesAKnobWithoutFocusAlone) {
  // The window was not shown, so the knob has no focus although the event does reach it.
  Wheel(120);
  EXPECT_EQ(knob->Position(), 15);
}

TEST_F(Knob, PositionsSetInCodeStayInTheRange) {
  knob->SetPosition(99);
  knob->SetPosition(-5);
  EXPECT_EQ(changes, (std::vector<int>{30, 0}));
  knob->SetPosition(20);
  // Lowering the maximum below the current 20 has to pull the position down with it.
  knob->SetMax(10);
  EXPECT_EQ(knob->Position(), 10);
}

}  // namespace
