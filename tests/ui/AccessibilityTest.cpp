/*
 * Checks what assistive technology is told about the main window, the seek and about dialogs and
 * the caption buttons: role, name, value, description and press action. The tests fetch a widget's
 * QAccessibleInterface, through Of or directly, and compare it with literals or with what the
 * widget itself shows. Several then change the window, or act through the interface, and read
 * again, so a text stored once and not renewed fails. Qt owns the interfaces and keeps them per
 * object, so the tests hold plain pointers that stay good while the widget lives.
 */
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include "MainWindowFixture.h"
#include "components/TCaptionButton.h"
#include "components/TRotaryKnob.h"
#include "ui/UfAbout.h"
#include "ui/UfSeek.h"

namespace {

// What a screen reader is given, read in process through the same interfaces the platform's
// bridge reads (tests/a11y walks the real tree over AT-SPI).
class AccessibilityTest : public MainWindowTest {
 protected:
  // Reports a missing interface with the object's name and still returns the pointer: a fatal
  // ASSERT works only in functions that return void.
  QAccessibleInterface* Of(QObject* object) const {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(accessible, nullptr) << object->objectName().toStdString();
    return accessible;
  }
  QAccessibleInterface* Of(QObject* parent, const char* name) const {
    return Of(Child<QObject>(parent, name));
  }
  static QString Name(QAccessibleInterface* a) { return a->text(QAccessible::Name); }
  // An object without actions has no action interface, so that is asked first. pressAction() is
  // Qt's fixed, untranslated identifier, so the answer does not depend on the language shown.
  static bool CanPress(QAccessibleInterface* a) {
    return a->actionInterface() &&
           a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction());
  }
  // Needs an object that has an action interface. The action is triggered as a screen reader does
  // it, with no mouse or key event from the test.
  static void Press(QAccessibleInterface* a) {
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  }
};

TEST_F(AccessibilityTest, TheMainWindowIsAWindowNamedByItsCaption) {
  QAccessibleInterface* accessible = Of(window.get());
  EXPECT_EQ(accessible->role(), QAccessible::Window);
  EXPECT_EQ(Name(accessible), window->windowTitle());
}

TEST_F(AccessibilityTest, DateFieldsAreSpinButtonsNamedByTheirLabelsInTheLanguageShown) {
  struct Field {
    const char* name;
    const char* english;
    const char* french;
  };
  for (const Field& f :
       {Field{"DateLookFor", "Look for", "Pour le"}, Field{"TheDate", "Birth Date", "Né le"}}) {
    QAccessibleInterface* field = Of(window.get(), f.name);
    // What the field displays, so the value and the text interface must both give the string a
    // sighted user reads.
    const QString shown = Control<TDateTimePicker>(f.name)->Text();
    EXPECT_EQ(field->role(), QAccessible::SpinBox) << f.name;
    EXPECT_EQ(Name(field), f.english);
    EXPECT_EQ(field->text(QAccessible::Value), shown);
    ASSERT_NE(field->textInterface(), nullptr);
    EXPECT_EQ(field->textInterface()->text(0, field->textInterface()->characterCount()), shown);
    // The interface fetched before the switch is asked again: its name has to be worked out at the
    // time of reading, not kept from the first.
    window->mnyFrenchClick();
    EXPECT_EQ(Name(field), QString::fromUtf8(f.french));
    // Back to English, because the next field's first name check expects its English label.
    window->mnyEnglishClick();
  }
}

TEST_F(AccessibilityTest, TheRefreshButtonIsAPushButtonThatCanBePressed) {
  QAccessibleInterface* refresh = Of(window.get(), "btRefresh");
  EXPECT_EQ(refresh->role(), QAccessible::Button);
  EXPECT_EQ(Name(refresh), "Click here to refresh your biorhythm")
      << "named by its hint, spelt right";
  EXPECT_EQ(refresh->text(QAccessible::Description), "") << "and not read twice";
  EXPECT_TRUE(CanPress(refresh));
}

TEST_F(AccessibilityTest, TheChartIsDescribedByTheReadoutOrElseTheViewedDaysLevels) {
  window->mnyBigClick();
  QAccessibleInterface* chart = Of(Map());
  EXPECT_EQ(chart->role(), QAccessible::Chart);
  EXPECT_EQ(Name(chart), "Biorhythm") << "not the role's name again";
  const QString viewedDay = chart->text(QAccessible::Description);
  EXPECT_TRUE(viewedDay.startsWith("Friday 10 March 2000: Physical ")) << viewedDay.toStdString();
  // On the Big chart the zero line is on row 120 and the amplitude is 96, so row 72 reads (120 -
  // 72) / 96 = 50 %. The status panel breaks this text over two lines; here the break and its
  // padding are one space.
  window->mapMouseMove(225, 72);
  EXPECT_EQ(chart->text(QAccessible::Description), "Fri 10 Mar 00 50 %");
  // Column 225 lies in the chart's middle zone, where a click moves the viewed date by 0 days, so
  // the description has to return to exactly the first text.
  window->mapClick();
  EXPECT_EQ(chart->text(QAccessible::Description), viewedDay)
      << "the pointer is not over the chart: a redraw reads the viewed day again";
}

TEST_F(AccessibilityTest, TheStatusBarsPanelsAreLabelsWithTheirText) {
  window->mnyBigClick();
  window->mapMouseMove(225, 72);
  QAccessibleInterface* bar = Of(Status());
  EXPECT_EQ(bar->role(), QAccessible::StatusBar);
  ASSERT_EQ(bar->childCount(), 2);
  // Panel 0 has the pointer's coordinates, panel 1 the day and level with its line break folded
  // into one space.
  const char* texts[] = {"225,72", "Fri 10 Mar 00 50 %"};
  for (int i = 0; i < 2; ++i) {
    QAccessibleInterface* panel = bar->child(i);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->role(), QAccessible::StaticText);
    EXPECT_EQ(Name(panel), texts[i]);
    // Parent, index and child must agree, as a reader walks the tree in both directions.
    EXPECT_EQ(panel->parent(), bar);
    EXPECT_EQ(bar->indexOfChild(panel), i);
    EXPECT_EQ(bar->child(i), panel) << "the same panel each time";
  }
}

TEST_F(AccessibilityTest, TheLegendIsFiveLabels) {
  for (const char* name :
       {"lblPhysique", "lblEmotion", "lblIntellectual", "lblIntuition", "lblaverage"}) {
    QAccessibleInterface* label = Of(window.get(), name);
    EXPECT_EQ(label->role(), QAccessible::StaticText) << name;
    EXPECT_EQ(Name(label), Control<QLabel>(name)->text());
  }
}

class SeekDialogAccessibility : public AccessibilityTest {
 protected:
  void SetUp() override {
    AccessibilityTest::SetUp();
    seek = std::make_unique<TfrmSeek>(*window);
  }
  // The dialog was built on *window, so it is destroyed before the base fixture takes down its
  // part.
  void TearDown() override {
    seek.reset();
    AccessibilityTest::TearDown();
  }
  QString LabelText(const char* name) const { return seek->findChild<QLabel*>(name)->text(); }

  std::unique_ptr<TfrmSeek> seek;
};

TEST_F(SeekDialogAccessibility, TheKnobAndTheScrollBarsReportAndTakeTheirValues) {
  // Inside this test the struct hides the fixture's Control<T>() lookup.
  struct Control {
    const char* name;
    QAccessible::Role role;
    const char* accessibleName;
    int value, minimum, maximum;
    const char* label;
  };
  const Control controls[] = {
      {"RPrecision", QAccessible::Dial, "Precision", 15, 0, 30, "lblPrecision"},
      {"sbPhy", QAccessible::ScrollBar, "Physical", 0, -100, 100, "lblPhy"},
      {"sbEmo", QAccessible::ScrollBar, "Emotional", 0, -100, 100, "lblEmo"},
      {"sbInt", QAccessible::ScrollBar, "Intellectual", 0, -100, 100, "lblInt"},
      {"sbtui", QAccessible::ScrollBar, "Intuitional", 0, -100, 100, "lbltui"}};
  for (const Control& c : controls) {
    QAccessibleInterface* control = Of(seek.get(), c.name);
    EXPECT_EQ(control->role(), c.role) << c.name;
    EXPECT_EQ(Name(control), c.accessibleName);
    QAccessibleValueInterface* value = control->valueInterface();
    ASSERT_NE(value, nullptr) << c.name;
    EXPECT_EQ(value->currentValue().toInt(), c.value) << c.name;
    EXPECT_EQ(value->minimumValue().toInt(), c.minimum) << c.name;
    EXPECT_EQ(value->maximumValue().toInt(), c.maximum) << c.name;
    // One above the minimum is 1 for the knob and -99 for the bars. Neither is the starting 15 or
    // 0, so the label's new text, such as "-99 %", shows that the dialog took the value.
    value->setCurrentValue(c.minimum + 1);
    EXPECT_EQ(LabelText(c.label), QString::number(c.minimum + 1) + " %") << c.name;
  }
}

TEST_F(SeekDialogAccessibility, SeekAndFinishArePushButtonsWithAcceleratorsThatCanBePressed) {
  seek->findChild<TRotaryKnob*>("RPrecision")->SetPosition(0);  // every search fails
  // Shown first, so that the last check can tell that Finish hid it.
  seek->show();
  QAccessibleInterface* button = Of(seek.get(), "HemisphereButton1");
  EXPECT_EQ(button->role(), QAccessible::Button);
  EXPECT_EQ(Name(button), "Seek");
  // The shortcut is reported as a key binding and leaves no mark in the name, which is plain
  // "Seek".
  EXPECT_EQ(
      button->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
      QStringList{"Alt+S"});
  Press(button);
  EXPECT_EQ(messages.size(), 1u) << "pressed, it searched";

  QAccessibleInterface* finish = Of(seek.get(), "hbtFinish");
  EXPECT_EQ(Name(finish), "Finish");
  EXPECT_EQ(finish->text(QAccessible::Accelerator), "Alt+F");
  Press(finish);
  EXPECT_FALSE(seek->isVisible());
}

// The main window's small bar paints its one button; the seek dialog's bar has three widgets.
TEST_F(SeekDialogAccessibility, TitleBarsHoldTheirButtonsAndCloseTheirWindows) {
  struct Bar {
    QWidget* window;
    QStringList buttons;
  };
  // Both must be visible now, or the wait for them to vanish would succeed at once.
  window->show();
  seek->show();
  for (const Bar& b :
       {Bar{window.get(), {"Close"}}, Bar{seek.get(), {"Minimise", "Maximise", "Close"}}}) {
    QAccessibleInterface* bar = Of(b.window, "MarsCaption1");
    EXPECT_EQ(bar->role(), QAccessible::TitleBar);
    EXPECT_EQ(Name(bar), b.window->windowTitle());
    QStringList names;
    QAccessibleInterface* close = nullptr;
    for (int i = 0; i < bar->childCount(); ++i) {
      QAccessibleInterface* button = bar->child(i);
      EXPECT_EQ(button->role(), QAccessible::Button);
      EXPECT_TRUE(CanPress(button));
      EXPECT_EQ(button->parent(), bar);
      EXPECT_EQ(bar->indexOfChild(button), i);
      names << Name(button);
      if (Name(button) == "Close") close = button;
    }
    // Lists compare in order, so the buttons must also come in this sequence as children.
    EXPECT_EQ(names, b.buttons);
    ASSERT_NE(close, nullptr);
    Press(close);
    // Runs the event loop until the window is hidden or the wait times out, so the closing need
    // not be finished when Press returns.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !b.window->isVisible(); }))
        << b.window->objectName().toStdString();
  }
}

// One button is reused for the four kinds, so its name must follow SetKind. The first round sets
// the kind the button was built with; the other three change it.
TEST(CaptionButtons, AreNamedAfterWhatTheyDo) {
  using TKind = TCaptionButton::TKind;
  TCaptionButton button(TKind::ckMinimize);
  const std::pair<TKind, const char*> kinds[] = {{TKind::ckMinimize, "Minimise"},
                                                 {TKind::ckMaximize, "Maximise"},
                                                 {TKind::ckRestore, "Restore"},
                                                 {TKind::ckClose, "Close"}};
  for (const auto& [kind, name] : kinds) {
    button.SetKind(kind);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), name);
  }
}

TEST_F(AccessibilityTest, TheAboutBoxHasItsTextItsOkButtonAndTheLogoAsAnImage) {
  TfrmAbout about(window.get(), ONDULOR_LOGO);
  QAccessibleInterface* logo = Of(&about, "GIFImage1");
  EXPECT_EQ(logo->role(), QAccessible::Graphic);
  EXPECT_EQ(Name(logo), "Logo");
  QAccessibleInterface* ok = Of(&about, "Button1");
  EXPECT_EQ(ok->role(), QAccessible::Button);
  EXPECT_TRUE(CanPress(ok));
  EXPECT_TRUE(Of(&about)->state().modal) << "it blocks the other windows, and says so";
  QAccessibleInterface* memo = Of(&about, "Memo1");
  EXPECT_EQ(Name(memo), "Credits");
  ASSERT_NE(memo->textInterface(), nullptr);
  // Only asks that there is some text, so the credits can change without touching the test.
  EXPECT_FALSE(memo->textInterface()->text(0, memo->textInterface()->characterCount()).isEmpty());
}

}  // namespace
