/*
 * Drives the seek dialog together with the main window: it sets the birth and look-for dates, the
 * target levels and the precision, presses Seek, and checks the field, chart and messages that
 * follow. A match moves the look-for date and the chart to the day found; without one a message
 * appears and both stay as they were. Expected days are written out or come from SeekDay, and
 * expected charts come from DrawChart. Further tests cover layout, labels, keyboard order,
 * language, hiding and closing.
 */
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "MainWindowFixture.h"
#include "chart/ChartRenderer.h"
#include "components/TCaptionButton.h"
#include "components/THemisphereButton.h"
#include "components/TRotaryKnob.h"
#include "model/SeekDay.h"
#include "ui/UfSeek.h"

namespace {

const TDateTime k1970 = *EncodeDate(1970, 1, 1);
const TDateTime k2000 = *EncodeDate(2000, 1, 1);
// The order matters twice: SetTargets pairs these names with its targets by index, and the
// keyboard test expects Tab to visit the bars in this order.
const char* const kScrollBars[] = {"sbPhy", "sbEmo", "sbInt", "sbtui"};

// The main window with its seek dialog, created hidden after it as the program does.
class SeekDialogTest : public MainWindowTest {
 public:
  void SetUp() override {
    MainWindowTest::SetUp();
    seek = std::make_unique<TfrmSeek>(*window);
    window->SetSeekDialog(seek.get());
  }
  // The dialog was built on the main window, so it is destroyed before the base class takes down
  // its own part.
  void TearDown() override {
    seek.reset();
    MainWindowTest::TearDown();
  }

  template <typename T>
  T* SeekControl(const char* name) const {
    return Child<T>(seek.get(), name);
  }
  TRotaryKnob* Knob() const { return SeekControl<TRotaryKnob>("RPrecision"); }
  QScrollBar* Bar(const char* name) const { return SeekControl<QScrollBar>(name); }
  QString LabelText(const char* name) const { return SeekControl<QLabel>(name)->text(); }

  // Both fields at full values of our choosing, and the chart on the look-for one.
  void SetDates(TDateTime birth, TDateTime lookFor) {
    BirthDate()->SetValue(birth);
    LookFor()->SetValue(lookFor);
    // Setting the fields is followed by an explicit redraw, so that ChartPixels taken afterwards
    // is a true baseline for the dates just set.
    window->DrawAll2();
  }

  void SetTargets(int precision, std::array<int, 4> targets) {
    Knob()->SetPosition(precision);
    for (size_t i = 0; i < targets.size(); ++i)
      Bar(kScrollBars[i])->setValue(targets[i]);
  }

  // Sends a real press and release to the button, so its mouse handling and its connection to the
  // dialog are tested too, not just the seek behind them.
  void Click(const char* buttonName) {
    auto* button = SeekControl<THemisphereButton>(buttonName);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
  }

  // The chart the main window must show for a viewed date and the birth date in its field.
  std::vector<uint32_t> ExpectedChart(TDateTime viewDate) const {
    // Draws a second chart off screen, with the map's size and the window's curve width, so that
    // the comparison is exact to the pixel. A difference in either would fail the test even with
    // the right day.
    TRasterCanvas expected(Map()->width(), Map()->height());
    ChartTarget target{expected, Map()->width(), Map()->height(), {}, {}};
    DrawChart(target, viewDate, BirthDate()->Date(), window->State().CurveWidth);
    return {expected.Bits(), expected.Bits() + expected.Width() * expected.Height()};
  }

  std::unique_ptr<TfrmSeek> seek;
};

// One seek from a birth on 1 January 1970 with the look-for date at 1 January 2000; the targets
// are in the order of kScrollBars.
struct ExampleCase {
  int precision;
  std::array<int, 4> targets;
  CalendarDate found;
};

// GoogleTest finds this overload through the argument's namespace and uses it to print the
// parameter; without it a failure would show the struct's raw bytes.
void PrintTo(const ExampleCase& c, std::ostream* os) {
  *os << "precision " << c.precision << " targets " << c.targets[0] << "/" << c.targets[1] << "/"
      << c.targets[2] << "/" << c.targets[3];
}

class SeekExamples : public SeekDialogTest, public testing::WithParamInterface<ExampleCase> {};

TEST_P(SeekExamples, MoveTheLookForDateAndTheChartToTheDayFound) {
  const ExampleCase& c = GetParam();
  SetDates(k1970, k2000);
  SetTargets(c.precision, c.targets);
  Click("HemisphereButton1");
  const TDateTime found = *EncodeDate(c.found.Year, c.found.Month, c.found.Day);
  EXPECT_EQ(LookFor()->Date(), found) << "the field keeps its time of day, 00:00";
  EXPECT_EQ(window->State().ViewDate, found);
  EXPECT_EQ(ChartPixels(), ExpectedChart(found));
  EXPECT_TRUE(messages.empty());
}

// Levels are 100 sin(2 pi d / T) for T of 23, 28, 33 and 38 days. 15 August 2002 is day 11914;
// half a day before it they are about -13.6, 11.2, 9.5 and -8.3, all within 15 of 0. 26 January
// 2000 is day 10982, with about 13.6, 97.5, -97.2 and 0, each within 20 of its target.
INSTANTIATE_TEST_SUITE_P(From1970To2000, SeekExamples,
                         testing::Values(ExampleCase{15, {0, 0, 0, 0}, {2002, 8, 15}},
                                         ExampleCase{20, {0, 100, -100, 0}, {2000, 1, 26}}));

TEST_F(SeekDialogTest, ASecondPressSeeksOnFromTheDayFound) {
  SetDates(k1970, k2000);
  Click("HemisphereButton1");
  const TDateTime first = LookFor()->Date();
  ASSERT_EQ(first, *EncodeDate(2002, 8, 15));
  Click("HemisphereButton1");
  const TDateTime second = LookFor()->Date();
  EXPECT_GT(second, first);
  // No targets were set, so the dialog still has its starting precision of 15 and targets of 0,
  // the same arguments as passed here. The second search starts from the first day found, not from
  // 1 January 2000.
  EXPECT_EQ(second, WholeDay(*SeekDay(k1970, first, 15, {0, 0, 0, 0})));
  EXPECT_EQ(window->State().ViewDate, second);
  EXPECT_TRUE(messages.empty());
}

TEST_F(SeekDialogTest, NoMatchShowsTheMessageAndChangesNothing) {
  // The fractions are times of day, 06:00 and 18:00. They show that a failed seek leaves the whole
  // value alone, not merely the day.
  SetDates(k1970 + 0.25, k2000 + 0.75);
  const std::vector<uint32_t> chart = ChartPixels();
  SetTargets(0, {0, 0, 0, 0});  // both comparisons strict: nothing lies within 0
  Click("HemisphereButton1");
  EXPECT_EQ(messages, std::vector<QString>{"Arguments too complex"});
  EXPECT_EQ(LookFor()->Date(), k2000 + 0.75);
  EXPECT_EQ(window->State().ViewDate, k2000 + 0.75);
  EXPECT_EQ(ChartPixels(), chart);
}

struct EqualInstantsCase {
  const char* name;
  TDateTime instant;  // birth and look-for alike
  // The whole day the field must show afterwards; the field's own time of day is added to it in
  // the checks. It equals the starting day when the seek is refused, and also when half a day on
  // is still the same day.
  TDateTime shownDay;
  bool tooComplex;
};

void PrintTo(const EqualInstantsCase& c, std::ostream* os) {
  *os << c.name;
}

class SeekFromBirth : public SeekDialogTest,
                      public testing::WithParamInterface<EqualInstantsCase> {};

// All levels are 0 at birth, so the first step matches and the day found lies half a day on.
// Past 31 December 9999 the field could not show that day: no match then.
TEST_P(SeekFromBirth, FindsHalfADayOnUnlessTheFieldCannotShowIt) {
  const EqualInstantsCase& c = GetParam();
  SetDates(c.instant, c.instant);
  const std::vector<uint32_t> chart = ChartPixels();
  Click("HemisphereButton1");
  const TDateTime timeOfDay = TimeOfDay(c.instant);
  EXPECT_EQ(LookFor()->Date(), c.shownDay + timeOfDay);
  EXPECT_EQ(window->State().ViewDate, c.shownDay + timeOfDay);
  // In both morning cases a match leaves the field's value as it was, so the count of messages is
  // what tells success from refusal.
  EXPECT_EQ(messages.size(), c.tooComplex ? 1u : 0u);
  if (c.tooComplex) {
    EXPECT_EQ(ChartPixels(), chart);
  }
}

// 06:00 plus half a day is 18:00 on the same day. 18:00 plus half a day is 06:00 on the next, so
// the field shows 2 January 2000, still at 18:00. From 18:00 on 31 December 9999 the result would
// fall in the year 10000, hence the refusal.
INSTANTIATE_TEST_SUITE_P(
    TimesOfDay, SeekFromBirth,
    testing::Values(EqualInstantsCase{"morning", k2000 + 0.25, k2000, false},
                    EqualInstantsCase{"afternoon", k2000 + 0.75, k2000 + 1, false},
                    EqualInstantsCase{"last day, morning", *EncodeDate(9999, 12, 31) + 0.25,
                                      *EncodeDate(9999, 12, 31), false},
                    EqualInstantsCase{"last day, afternoon", *EncodeDate(9999, 12, 31) + 0.75,
                                      *EncodeDate(9999, 12, 31), true}));

TEST_F(SeekDialogTest, ValueLabelsStartWithATrailingBlankAndFollowTheirControls) {
  EXPECT_EQ(LabelText("lblPrecision"), "15 % ");
  for (const char* label : {"lblPhy", "lblEmo", "lblInt", "lbltui"})
    EXPECT_EQ(LabelText(label), "0 % ") << label;

  struct Change {
    std::function<void()> set;
    const char* label;
    const char* text;
  };
  // The order counts: sbtui goes to 1 before it returns to 0, because a scroll bar set to the
  // value it already has signals no change, and the label would keep its initial "0 % " with the
  // blank.
  const Change changes[] = {
      {[&] { Knob()->SetPosition(7); }, "lblPrecision", "7 %"},
      {[&] { Bar("sbPhy")->setValue(-35); }, "lblPhy", "-35 %"},
      {[&] { Bar("sbEmo")->setValue(100); }, "lblEmo", "100 %"},
      {[&] { Bar("sbInt")->setValue(-100); }, "lblInt", "-100 %"},
      {[&] { Bar("sbtui")->setValue(1); }, "lbltui", "1 %"},
      {[&] { Bar("sbtui")->setValue(0); }, "lbltui", "0 %"},
  };
  for (const Change& change : changes) {
    change.set();
    EXPECT_EQ(LabelText(change.label), change.text);
  }
}

TEST_F(SeekDialogTest, ValueLabelsShowTheirWidestValueWholeInsideTheGroup) {
  // The longest texts the controls can give: 30 is the knob's maximum, and -100 has a sign and
  // three digits.
  SetTargets(30, {-100, -100, -100, -100});
  const QGroupBox* group = SeekControl<QGroupBox>("Seek");
  for (const char* name : {"lblPrecision", "lblPhy", "lblEmo", "lblInt", "lbltui"}) {
    const QLabel* label = SeekControl<QLabel>(name);
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
        << name << " cuts \"" << label->text().toStdString() << "\" short";
    // QRect::right() is the last column inside the rectangle, left + width - 1, so the limit is
    // the group's width less 1: 184 for a group 185 wide.
    EXPECT_LE(label->geometry().right(), group->width() - 1) << name;
  }
}

// A control's expected position, relative to the parent named here; the parent is checked as well,
// since the same numbers under another parent would be another place on screen.
struct Place {
  const char* name;
  const char* parent;
  QRect geometry;
};

TEST_F(SeekDialogTest, ControlsSitAtTheirPlacesInAWindowOf264By189) {
  EXPECT_EQ(seek->size(), QSize(264, 189));
  EXPECT_EQ(seek->windowTitle(), "Seek a day");
  EXPECT_FALSE(seek->isVisible());
  const Place places[] = {
      {"Seek", "ClientArea", {0, 0, 185, 161}},
      {"RPrecision", "Seek", {84, 20, 33, 25}},
      {"lblPrecision", "Seek", {144, 24, 29, 17}},
      {"sbPhy", "Seek", {67, 64, 69, 9}},
      {"lblPhy", "Seek", {148, 62, 25, 17}},
      {"sbEmo", "Seek", {67, 88, 69, 9}},
      {"lblEmo", "Seek", {148, 85, 23, 17}},
      {"sbInt", "Seek", {67, 112, 69, 9}},
      {"lblInt", "Seek", {148, 109, 23, 17}},
      {"sbtui", "Seek", {66, 136, 70, 9}},
      {"lbltui", "Seek", {149, 133, 22, 17}},
      {"HemisphereButton1", "ClientArea", {190, 8, 59, 29}},
      {"hbtFinish", "ClientArea", {192, 126, 58, 31}},
  };
  for (const Place& p : places) {
    const QWidget* control = SeekControl<QWidget>(p.name);
    // Only the value labels in the list have this prefix, the group, knob, bars and buttons being
    // held to their exact size.
    if (QString(p.name).startsWith("lbl")) {
      // A value label may grow to the right, for its widest value.
      EXPECT_EQ(control->pos(), p.geometry.topLeft()) << p.name;
      EXPECT_EQ(control->height(), p.geometry.height()) << p.name;
      EXPECT_GE(control->width(), p.geometry.width()) << p.name;
    } else {
      EXPECT_EQ(control->geometry(), p.geometry) << p.name;
    }
    EXPECT_EQ(control->parentWidget()->objectName(), p.parent) << p.name;
    EXPECT_EQ(control->font().pixelSize(), 11) << p.name;
  }
  // The names lie left of their scroll bars.
  for (const char* name : {"Label1", "lblPh", "Label2", "Label3", "Label4"})
    EXPECT_LT(SeekControl<QLabel>(name)->geometry().right(), 66) << name;
}

TEST_F(SeekDialogTest, ScrollBarsRunFromMinus100To100InSteps1AndTakeTheFocusInOrder) {
  EXPECT_EQ(Knob()->Min(), 0);
  EXPECT_EQ(Knob()->Max(), 30);
  EXPECT_EQ(Knob()->Position(), 15);
  for (const char* name : kScrollBars) {
    const QScrollBar* bar = Bar(name);
    EXPECT_EQ(bar->orientation(), Qt::Horizontal) << name;
    EXPECT_EQ(bar->minimum(), -100) << name;
    EXPECT_EQ(bar->maximum(), 100) << name;
    EXPECT_EQ(bar->value(), 0) << name;
    EXPECT_EQ(bar->singleStep(), 1) << name;
    EXPECT_EQ(bar->pageStep(), 1) << name;
  }

  window->mnySeekClick();
  // Keyboard focus is only given in an active window, so the focus checks below would fail without
  // this wait.
  ASSERT_TRUE(QTest::qWaitForWindowActive(seek.get()));
  Bar("sbPhy")->setFocus();
  for (const char* name : kScrollBars) {
    ASSERT_TRUE(Bar(name)->hasFocus()) << name;
    // Each bar goes from 0 to 1 before Tab leaves it. The next round asserts that the focus has
    // arrived at the next bar, and the labels are checked together once the tour is over.
    QTest::keyClick(Bar(name), Qt::Key_Right);
    QTest::keyClick(Bar(name), Qt::Key_Tab);
  }
  for (const char* button : {"HemisphereButton1", "hbtFinish"}) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_EQ(focused, SeekControl<QWidget>(button)) << "the buttons come after the scroll bars";
    QTest::keyClick(focused, Qt::Key_Tab);
  }
  EXPECT_TRUE(Knob()->hasFocus()) << "round again";
  QTest::keyClick(Knob(), Qt::Key_Up);
  for (const char* label : {"lblPhy", "lblEmo", "lblInt", "lbltui"})
    EXPECT_EQ(LabelText(label), "1 %") << label;
  EXPECT_EQ(LabelText("lblPrecision"), "16 %");
  // Keys are sent straight to the bar, whatever has the focus. Two steps take it from 1 through 0
  // to -1, so a negative value is reached as well.
  QTest::keyClick(Bar("sbPhy"), Qt::Key_Left);
  QTest::keyClick(Bar("sbPhy"), Qt::Key_Left);
  EXPECT_EQ(LabelText("lblPhy"), "-1 %") << "left lowers, right raises";
}

// The dialog has no words of its own in the table, and its Label1 must not take the main
// window's.
TEST_F(SeekDialogTest, TheDialogAndItsMessageStayEnglishInEveryLanguage) {
  // Precision 0 makes each seek below fail, which brings up the message in each language while
  // leaving the dates unchanged.
  SetTargets(0, {0, 0, 0, 0});
  for (void (TfrmMain::*language)() : {&TfrmMain::mnyFrenchClick, &TfrmMain::mnySwedishClick,
                                       &TfrmMain::mnyFinishClick, &TfrmMain::mnyEnglishClick}) {
    (window.get()->*language)();
    EXPECT_EQ(seek->windowTitle(), "Seek a day");
    EXPECT_EQ(SeekControl<QGroupBox>("Seek")->title(), "Seek");
    const std::pair<const char*, const char*> labels[] = {{"Label1", "Precision"},
                                                          {"lblPh", "Physical"},
                                                          {"Label2", "Emotional"},
                                                          {"Label3", "Intellectual"},
                                                          {"Label4", "Intuitional"}};
    for (const auto& [name, text] : labels)
      EXPECT_EQ(LabelText(name), text);
    EXPECT_EQ(SeekControl<THemisphereButton>("HemisphereButton1")->Caption(), "Seek");
    EXPECT_EQ(SeekControl<THemisphereButton>("hbtFinish")->Caption(), "Finish");
    // Cleared in each round, so the comparison below demands exactly one message from this
    // language's seek.
    messages.clear();
    Click("HemisphereButton1");
    EXPECT_EQ(messages, std::vector<QString>{"Arguments too complex"});
  }
}

struct HideCase {
  const char* name;
  // Takes the fixture as an argument because the cases are created before any test object exists.
  // Being plain lambdas outside the class, they can reach only its public members, such as Click
  // and seek.
  std::function<void(SeekDialogTest&)> hide;
};

void PrintTo(const HideCase& c, std::ostream* os) {
  *os << c.name;
}

class SeekHiding : public SeekDialogTest, public testing::WithParamInterface<HideCase> {};

TEST_P(SeekHiding, HidesTheDialogWhichKeepsItsPlaceAndPositions) {
  Control<QAction>("mnySeek")->trigger();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(seek.get()));
  EXPECT_EQ(seek->geometry().center(), kScreen.Whole.center())
      << "centred on the whole screen when first shown, not on the work area";

  // Moves the dialog off the centre and its controls off their starting values, so that a second
  // centring or a reset would show in the checks after each menu call.
  seek->move(10, 20);
  Bar("sbEmo")->setValue(-100);
  Knob()->SetPosition(3);
  Control<QAction>("mnySeek")->trigger();  // already shown: nothing changes
  EXPECT_EQ(seek->pos(), QPoint(10, 20));

  GetParam().hide(*this);
  EXPECT_FALSE(seek->isVisible());
  Control<QAction>("mnySeek")->trigger();
  EXPECT_TRUE(seek->isVisible());
  EXPECT_EQ(seek->pos(), QPoint(10, 20));
  EXPECT_EQ(Bar("sbEmo")->value(), -100);
  EXPECT_EQ(LabelText("lblEmo"), "-100 %");
  EXPECT_EQ(Knob()->Position(), 3);
  EXPECT_EQ(LabelText("lblPrecision"), "3 %");
}

INSTANTIATE_TEST_SUITE_P(
    FinishOrClose, SeekHiding,
    testing::Values(HideCase{"Finish", [](SeekDialogTest& t) { t.Click("hbtFinish"); }},
                    HideCase{"the frame's close button", [](SeekDialogTest& t) {
                               // The frame's buttons are told apart by their kind, so the search
                               // runs over all the caption buttons and clicks just the closing
                               // one.
                               for (auto* b : t.seek->findChildren<TCaptionButton*>()) {
                                 if (b->Kind() == TCaptionButton::TKind::ckClose)
                                   QTest::mouseClick(b, Qt::LeftButton);
                               }
                             }}));

// There may be no task bar to bring a minimised dialog back, and no frame left of a tiny one.
TEST_F(SeekDialogTest, TheMenuBringsBackAMinimisedDialogAndNoneShrinksToASpeck) {
  window->show();
  window->mnySeekClick();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(seek.get()));
  // Qt holds a resize to the widget's minimum size, so asking for 1 by 1 must end at kMinimumSize
  // or above.
  seek->resize(1, 1);
  EXPECT_GE(seek->width(), TfrmSeek::kMinimumSize.width());
  EXPECT_GE(seek->height(), TfrmSeek::kMinimumSize.height());
  seek->showMinimized();
  ASSERT_TRUE(seek->isMinimized());
  window->mnySeekClick();
  EXPECT_FALSE(seek->isMinimized());
  EXPECT_TRUE(seek->isVisible());
}

TEST_F(SeekDialogTest, ClosingTheMainWindowEndsTheProgramWhileTheDialogIsShown) {
  // The zero timer fires only once exec() is running. The close has to happen inside the event
  // loop, since a request to quit made before exec() would not end it.
  QTimer::singleShot(0, [&] {
    window->show();
    window->mnySeekClick();
    window->close();
  });
  QTimer stayed;
  stayed.setSingleShot(true);
  QObject::connect(&stayed, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  // A limit of five seconds: if the shown dialog keeps the program alive, the loop is left with
  // code 1 and the test fails instead of hanging.
  stayed.start(5000);
  EXPECT_EQ(QCoreApplication::exec(), 0);
}

}  // namespace
