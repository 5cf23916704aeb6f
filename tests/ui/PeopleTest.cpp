#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "MainWindowFixture.h"
#include "model/Compatibility.h"
#include "ui/UfPeople.h"

namespace {

// An entry is a day number, a comma and the name, so the second name carries =, ; and brackets
// that a careless reader of the file would split on.
const QByteArray kTwoPeople =
    "[Options]\r\nLast BirthDate=27378\r\n[People]\r\n; the family\r\n"
    "Person1=27378,Anna Lindqvist\r\nPerson2=30000,Jean = Pierre; [x]\r\n";

// The main window over a settings file, with its People window created hidden after it as the
// program does.
class PeopleTest : public MainWindowTest {
 protected:
  // The settings file has to exist before the window is built, so SetUp leaves that to Start.
  bool CreatesWindowInSetUp() const override { return false; }

  // A null array leaves the folder without a settings file. A failed ASSERT in here ends only this
  // function, and the test goes on.
  void Start(const QByteArray& settings) {
    if (!settings.isNull()) {
      QFile file(SettingsPath());
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(settings);
    }
    // The QFile closed at the end of its block, so its bytes are written out before the window is
    // built.
    CreateWindow();
    people = new TfrmPeople(*window, window.get());
    window->SetPeopleDialog(people);
  }
  // Read without text mode, so \r\n comes back as stored; a file that cannot be opened reads as
  // empty.
  QByteArray Saved() const {
    QFile file(SettingsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  template <typename T>
  T* Part(const char* name) const {
    return Child<T>(people, name);
  }
  QListWidget* List() const { return Part<QListWidget>("lstPeople"); }
  QString Message() const { return Part<QLabel>("lblMessage")->text(); }
  QString Value(const char* name) const { return Part<QLabel>(name)->text(); }
  QStringList Listed() const {
    QStringList texts;
    for (int row = 0; row < List()->count(); ++row)
      texts += List()->item(row)->text();
    return texts;
  }
  void Add(const QString& name, TDateTime birth) {
    Part<QLineEdit>("edName")->setText(name);
    Part<TDateTimePicker>("dtBirth")->SetDate(birth);
    Part<QPushButton>("btAdd")->click();
  }
  int BirthDay() const { return static_cast<int>(WholeDay(BirthDate()->Date())); }

  // Dangles once window is reset, until the next Start.
  TfrmPeople* people = nullptr;  // the main window's child
};

TEST_F(PeopleTest, FileMenuOpensTheWindowAfterPrintWithThePeopleKept) {
  Start(kTwoPeople);
  QStringList items;
  for (QAction* action : Control<QMenu>("mnyFile")->actions())
    items += action->text();
  EXPECT_EQ(items, (QStringList{"&Seek", "&Print", "P&eople...", "&Long view...",
                                "Save &Chart As...", "Export critical &days..."}));
  Control<QAction>("mnyPeople")->trigger();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(people));
  EXPECT_EQ(people->windowTitle(), "People");
  EXPECT_EQ(Listed(), (QStringList{"\u2068Anna Lindqvist\u2069  12/15/1974",
                                   "\u2068Jean = Pierre; [x]\u2069  2/18/1982"}));
}

// Use sets the birth date as typing it would: the field keeps its time of day, the chart
// moves to the look-for date and is drawn for the new birth date; the close saves both.
TEST_F(PeopleTest, UseMakesThePersonsBirthDateTheBirthDateAndTheCloseKeepsIt) {
  Start(kTwoPeople);
  // The .25 is 06:00; it must survive Use, giving 27378 + 0.25 = 27378.25, while the file keeps
  // the whole day alone.
  BirthDate()->SetValue(36000.25);
  window->mnyPeopleClick();
  List()->setCurrentRow(0);
  List()->setFocus();
  QTest::keyClick(List(), Qt::Key_Return);
  EXPECT_EQ(BirthDate()->Date(), 27378.25);
  EXPECT_EQ(window->State().ViewDate, LookFor()->Date());
  EXPECT_EQ(window->ChartPicture(), ChartImage(window->CurrentChart()));
  EXPECT_EQ(Message(), "");
  EXPECT_TRUE(window->close());
  const QByteArray saved = Saved();
  EXPECT_TRUE(saved.contains("Last BirthDate=27378\r\n"));
  EXPECT_TRUE(
      saved.endsWith("[People]\r\n; the family\r\nPerson1=27378,Anna Lindqvist\r\n"
                     "Person2=30000,Jean = Pierre; [x]\r\n"))
      << saved.toStdString();
  EXPECT_TRUE(messages.empty());
}

TEST_F(PeopleTest, RefusalsAreSaidInTheWindow) {
  Start(kTwoPeople);
  window->mnyPeopleClick();
  const struct {
    const char* name;
    const char* refusal;
  } refused[] = {{"", "Type a name first."},
                 {"   ", "Type a name first."},
                 {"  Anna Lindqvist ", "This name is already in the list."}};
  // What would make the list show another text than it holds.
  const QString controls = "No control characters or direction marks in a name.";
  for (const QString& name : {QString(QChar(0)), QString("Bo\x01"), QString("Bo\u0085"),
                              QString("Bo\x7f"), QString("\u202Eopercyl"), QString("Bo\u202A"),
                              QString("\u2066Bo"), QString("Bo\u2069"), QString("Bo\u200F")}) {
    Add(name, 30000);
    EXPECT_EQ(Message(), controls) << name.toStdString();
  }
  for (const auto& r : refused) {
    Add(r.name, 30000);
    EXPECT_EQ(Message(), r.refusal) << r.name;
  }
  List()->setCurrentRow(-1);
  for (const char* button : {"btUse", "btRemove"}) {
    Part<QPushButton>(button)->click();
    EXPECT_EQ(Message(), "Choose a person in the list first.") << button;
  }
  EXPECT_EQ(List()->count(), 2);
  Add(" Åsa ", 27000);
  EXPECT_EQ(Message(), "") << "a good command clears the last refusal";
  while (List()->count() < kMostPeople)
    Add(QString("P%1").arg(List()->count()), 27000);
  Add("One too many", 27000);
  EXPECT_EQ(Message(), "The list holds at most 100 people.");
  EXPECT_EQ(List()->count(), kMostPeople);
  EXPECT_TRUE(messages.empty()) << "no message box";
}

// Names in the file may hold what a typed one may not: each is shown set apart, so that its
// bidirectional controls turn no text around it, and its controls are shown as such.
TEST_F(PeopleTest, NamesReadFromTheFileCannotReorderTheTextAroundThem) {
  Start(
      "[People]\r\nPerson1=1,\xE2\x80\xAEgnp.exe\r\nPerson2=2,a\xE2\x81\xA9\xE2\x81\xA6"
      "b\x1B"
      "c\r\n");
  window->mnyPeopleClick();
  EXPECT_EQ(Listed(), (QStringList{"\u2068\u202Egnp.exe\u2069  12/31/1899",
                                   "\u2068a\u2066b\uFFFDc\u2069\u2069  1/1/1900"}));
  // A screen reader is told the text without the marks, which a voice has no use for.
  EXPECT_EQ(List()->item(1)->data(Qt::AccessibleTextRole).toString(), "ab c  1/1/1900");
}

// The longest name is counted in characters: 64 flowers fit, and no more, never half of one.
TEST_F(PeopleTest, TheLongestNameIsCountedInCharacters) {
  Start({});
  auto* name = Part<QLineEdit>("edName");
  name->insert(QString("🌻").repeated(kLongestPersonName));
  EXPECT_EQ(name->text(), QString("🌻").repeated(kLongestPersonName));
  name->insert("x");
  name->insert("🌻");
  EXPECT_EQ(name->text(), QString("🌻").repeated(kLongestPersonName));
  Part<QPushButton>("btAdd")->click();
  EXPECT_EQ(Listed().size(), 1);
}

// A person added keeps every other line as it was, names in another encoding than UTF-8 too.
TEST_F(PeopleTest, AddingKeepsEveryOtherEntryByteForByte) {
  const QByteArray before =
      "[Options]\r\nLast BirthDate=27378\r\nLast Use=36595\r\nLang=0\r\n[People]\r\n"
      "Person1=27378,\xC5sa L\xF6"
      "fgren\r\nPerson2=30000,Bj\xF6rn\r\n";
  Start(before);
  Add("Cy", 27000);
  EXPECT_TRUE(window->close());
  EXPECT_EQ(Saved(), before + "Person3=27000,Cy\r\n");
}

// Two copies of the program on one settings file, each adding someone, closed one after the
// other: both people are kept; and a person one removes, which the other left alone, is gone.
TEST_F(PeopleTest, TwoCopiesAtOnceKeepEachOthersChanges) {
  Start("[Options]\r\nLang=0\r\n[People]\r\nPerson1=1,Al\r\n");
  auto other = std::make_unique<TfrmMain>();
  ASSERT_FALSE(window->People().Add("Alpha", 2));
  ASSERT_FALSE(other->People().Add("Beta", 3));
  ASSERT_TRUE(other->People().Remove(0));
  EXPECT_TRUE(window->close());
  EXPECT_TRUE(other->close());
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(Saved().endsWith("[People]\r\nPerson2=2,Alpha\r\nPerson3=3,Beta\r\n"))
      << Saved().toStdString();
}

TEST_F(PeopleTest, AddedAndRemovedPeopleAreSavedAtTheClose) {
  Start("[Options]\r\nLang=0\r\n");
  window->mnyPeopleClick();
  Add("Anna Lindqvist", 27378);
  Add("Bo", 27000);
  Add("Jean = Pierre; [x]", 30000);
  List()->setCurrentRow(1);
  Part<QPushButton>("btRemove")->click();
  // Bo was row 1; Jean moves up into it, and is saved as Person2 though added third.
  EXPECT_EQ(List()->currentRow(), 1) << "the next one is selected";
  EXPECT_TRUE(window->close());
  EXPECT_TRUE(
      Saved().endsWith("\r\n[People]\r\nPerson1=27378,Anna Lindqvist\r\n"
                       "Person2=30000,Jean = Pierre; [x]\r\n"));
}

// A file whose list nobody changed keeps its section as it was, entries the program skipped
// included; a file without the section is not given one.
TEST_F(PeopleTest, AnUnchangedListLeavesTheSectionAlone) {
  for (const QByteArray& section :
       {QByteArray(), QByteArray("[People]\r\nPerson1=x,Bad\r\nPerson2=27378,Anna\r\n")}) {
    // These values are the ones the close writes back anyway, 36595 being the stopped clock's day,
    // so the whole file can be compared byte for byte.
    const QByteArray before = "[Options]\r\nLast BirthDate=27378\r\nLast Use=36595\r\nLang=0\r\n";
    Start(before + section);
    window->mnyPeopleClick();
    EXPECT_TRUE(window->close());
    EXPECT_EQ(Saved(), before + section);
    // Destroys the old window, and the People window with it, before Start builds the next.
    window.reset();
  }
}

TEST_F(PeopleTest, ShowsTheSelectedPersonsCompatibilityInTheInterfaceLanguage) {
  Start(kTwoPeople);
  window->mnyPeopleClick();
  // 14 days is half the 28-day emotional cycle, so that pair reads 0 %; equal birth dates below
  // read 100 %.
  BirthDate()->SetDate(27378 + 14);
  window->DrawAll2();
  EXPECT_EQ(Value("valAverage"), "") << "nobody selected";
  List()->setCurrentRow(0);
  const Compatibility expected = CompatibilityOf(14);
  EXPECT_EQ(Value("valPhysical"), QString::number(expected.Cycle[0]) + " %");
  EXPECT_EQ(Value("valEmotional"), "0 %") << "half a period apart";
  EXPECT_EQ(Value("valAverage"), QString::number(expected.Average) + " %");
  // A birth date typed in the main window while the window is open is followed.
  BirthDate()->SetDate(27378);
  window->DrawAll2();
  EXPECT_EQ(Value("valEmotional"), "100 %");

  window->mnyFrenchClick();
  EXPECT_EQ(people->windowTitle(), "Personnes");
  EXPECT_EQ(Value("lblCompPhysical"), "Physique");
  Add("", 27000);
  EXPECT_EQ(Message(), "Tapez d'abord un nom.");
  EXPECT_EQ(Control<QAction>("mnyPeople")->text(), "Pe&rsonnes...");
  window->mnyFinishClick();
  EXPECT_EQ(Value("lblCompIntuitional"), "Intuitio");
}

// As the seek dialog: named controls in a Tab ring, Return uses, Esc closes; Return on a
// focused button presses that button.
TEST_F(PeopleTest, WorksFromTheKeyboardAndNamesItsControls) {
  Start(kTwoPeople);
  window->mnyPeopleClick();
  ASSERT_TRUE(QTest::qWaitForWindowActive(people));
  const char* ring[] = {"lstPeople", "edName", "dtBirth", "btAdd", "btRemove", "btUse"};
  List()->setFocus();
  for (const char* name : ring) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_EQ(focused, Part<QWidget>(name)) << name;
    QTest::keyClick(focused, Qt::Key_Tab);
  }
  EXPECT_TRUE(List()->hasFocus()) << "round again";
  const std::pair<const char*, const char*> names[] = {
      {"lstPeople", "People kept"}, {"edName", "Name"}, {"dtBirth", "Birth Date"}, {"btAdd", "Add"},
      {"btRemove", "Remove"},       {"btUse", "Use"}};
  for (const auto& [name, spoken] : names) {
    // The name a screen reader would speak, which is separate from the object name used for
    // lookup.
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(Part<QWidget>(name));
    ASSERT_NE(control, nullptr) << name;
    EXPECT_EQ(control->text(QAccessible::Name), spoken) << name;
  }

  List()->setCurrentRow(1);
  QTest::keyClick(Part<QLineEdit>("edName"), Qt::Key_Return);
  EXPECT_EQ(BirthDay(), 30000) << "Return in the name field uses";
  QTest::keyClick(Part<QPushButton>("btRemove"), Qt::Key_Return);
  EXPECT_EQ(List()->count(), 1) << "Return on Remove removes";
  // Still Jean's day: had the key also used the person left, it would read 27378.
  EXPECT_EQ(BirthDay(), 30000);
  QTest::keyClick(List(), Qt::Key_Escape);
  EXPECT_FALSE(people->isVisible());
}

}  // namespace
