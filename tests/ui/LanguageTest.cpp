/*
 * Switches the main window through its interface languages and compares the labels, menus, hints
 * and dialogs with literal words or with rows of the words tables. The early tests call the
 * window's click methods, while the later ones go through Choose, which triggers the menu item
 * that InterfaceLanguages names for an index. Several expectations are written as indexes, so they
 * depend on the order of that list: 0 to 3 are English, French, Swedish and Finnish. Choices
 * within one test act on the same window, each following on from the last. Shown, TextOf and
 * ShowsItsWholeText hide the differences between kinds of widget from the loops.
 */
#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QStyle>
#include <QTest>

#include "MainWindowFixture.h"
#include "components/TMultiLang.h"
#include "ui/InterfaceLanguages.h"
#include "ui/UfPeople.h"

namespace {

struct Text {
  const char* name;
  const char* french;
};

// What each kind of component shows, by name.
QString Shown(const TfrmMain& window, const char* name) {
  QObject* component = window.findChild<QObject*>(name);
  if (auto* label = qobject_cast<QLabel*>(component)) return label->text();
  if (auto* menu = qobject_cast<QMenu*>(component)) return menu->title();
  if (auto* item = qobject_cast<QAction*>(component)) return item->text();
  // A component that was not found ends here too, because qobject_cast passes null through. The
  // failure is not fatal: the empty text returned lets the caller's loop go on to its other rows.
  ADD_FAILURE() << name;
  return {};
}

TEST_F(MainWindowTest, FrenchReachesTheDateBarTheLegendAndBothMenus) {
  window->mnyFrenchClick();
  // Rows such as "&Seek" and "What's new ?" read the same as in English, so they show only that
  // the switch leaves the text in place. The others change with the language.
  const Text texts[] = {
      {"Label11", "Pour le"},
      {"Label1", "Né le"},
      {"lblPhysique", "Physique"},
      {"lblEmotion", "Emotivité"},
      {"lblIntellectual", "Intelligence"},
      {"lblIntuition", "Intuition"},
      {"lblaverage", "Moyenne"},
      {"mnyFile", "&File"},
      {"mnuOptions2", "&Options"},
      {"mnySize", "&Taille"},
      {"N1", "?"},
      {"mnySeek", "&Seek"},
      {"mnyPrint", "&Imprimer"},
      {"News", "What's new ?"},
      {"mnyWebSite", "Aller au site Web"},
      {"mnyFinish", "&Finlandais"},
      {"mniRestore", "&Restauration"},
      {"mniQuit", "&Quitter"},
  };
  for (const Text& text : texts)
    EXPECT_EQ(Shown(*window, text.name), QString(text.french)) << text.name;
  EXPECT_EQ(Control<QWidget>("PLegende")->toolTip(), "Légende");
  EXPECT_EQ(BirthDate()->toolTip(), "Entrer votre date de naissance");
  EXPECT_EQ(Control<QWidget>("btRefresh")->toolTip(), "Cliquer ici pour rafraichir l'affichage");
  // Messages are collected by the fixture instead of shown, so one raised while switching would
  // turn up here.
  EXPECT_TRUE(messages.empty());

  // Going from French to Finnish and then to English shows that a switch replaces the words of any
  // of these languages, not just the ones the window starts with.
  window->mnyFinishClick();
  EXPECT_EQ(Shown(*window, "mnyFinish"), "&Suomi");
  EXPECT_EQ(LookFor()->toolTip(), "Valitse minkä päivän biorytmin haluat nähdä");
  window->mnyEnglishClick();
  EXPECT_EQ(Shown(*window, "mnyFinish"), "&Finish");
  EXPECT_EQ(Shown(*window, "mnySize"), "Size");
}

TEST_F(MainWindowTest, TheLanguageInForceAgainClearsTheVersionAndBothPanels) {
  window->show();
  window->activateWindow();
  // Activation adds the version to the caption. Without this wait the title could still be the
  // bare "Ondulor", and the check after the language click would prove nothing.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  // Moving over the chart fills panel 1 and the chart's hint, which gives the language click
  // something to clear.
  QTest::mouseMove(Map(), QPoint(100, 50));
  ASSERT_FALSE(Status()->PanelText(1).isEmpty());
  const QString chartHint = Map()->toolTip();
  ASSERT_FALSE(chartHint.isEmpty());

  // English is already in force at this point, so the reset must not depend on the language
  // actually changing.
  window->mnyEnglishClick();
  EXPECT_EQ(window->windowTitle(), "Ondulor");
  EXPECT_EQ(Status()->PanelText(0), "");
  EXPECT_EQ(Status()->PanelText(1), "");
  window->mnySwedishClick();
  EXPECT_EQ(Map()->toolTip(), chartHint) << "the pointer readout is never translated";
}

// Each legend label takes the width of its text; the panel cuts one that is wider than it.
TEST_F(MainWindowTest, LegendLabelsSizeThemselvesToTheirText) {
  QWidget* legend = Control<QWidget>("PLegende");
  auto* intellectual = Control<QLabel>("lblIntellectual");
  for (void (TfrmMain::*choose)() :
       {&TfrmMain::mnyFrenchClick, &TfrmMain::mnyFinishClick, &TfrmMain::mnyEnglishClick}) {
    (window.get()->*choose)();
    for (QLabel* label : legend->findChildren<QLabel*>())
      EXPECT_EQ(label->size(), label->sizeHint()) << label->text().toStdString();
  }
  window->mnyFinishClick();
  // right() is the last column the label covers, and the panel's own last column is width() - 1. A
  // value above width() therefore means that part of the Finnish text lies outside the panel.
  EXPECT_GT(intellectual->geometry().right(), legend->width()) << "cut at the panel's edge";
}

// Takes the same path as a user's click on the menu. The index is not checked, so it must be below
// InterfaceLanguages().size().
void Choose(const TfrmMain& window, size_t language) {
  Child<QAction>(&window, InterfaceLanguages()[language].Item.toLatin1())->trigger();
}

// The languages after the four have items after theirs, each in its own name in every language.
TEST_F(MainWindowTest, TheLanguagesAfterTheFourHaveItemsInTheirOwnNames) {
  const QStringList items = {"mnyEnglish", "mnyFrench",  "mnySwedish",    "mnyFinish", "mnyGerman",
                             "mnySpanish", "mnyItalian", "mnyPortuguese", "mnyDutch",  "mnyPolish"};
  const QStringList ownNames = {"&Deutsch",   "Es&pañol",    "&Italiano",
                                "P&ortuguês", "&Nederlands", "Po&lski"};
  // Returns the object names of the whole menu but the captions only from the fifth item on, since
  // the first four are translated with the interface. Comparing whole lists also checks the order
  // and catches an extra or missing item.
  auto shown = [this] {
    QStringList names, captions;
    for (QAction* item : Control<QMenu>("mnyLangue")->actions()) {
      names += item->objectName();
      captions += item->text();
    }
    return std::pair(names, captions.mid(4));
  };
  for (size_t language = 4; language < InterfaceLanguages().size(); ++language) {
    Choose(*window, language);
    // Only a direct child of the window counts, so a "Lang" belonging to something nested deeper
    // cannot answer for it.
    EXPECT_EQ(window->findChild<TMultiLang*>("Lang", Qt::FindDirectChildrenOnly)->ActiveLanguage(),
              language);
    EXPECT_EQ(shown(), std::pair(items, ownNames));
  }
  // French is one of the first four languages, so here the later items keep their own names while
  // "mnyFinish" turns into "&Finlandais".
  Choose(*window, 1);
  EXPECT_EQ(shown(), std::pair(items, ownNames)) << "the first four speak the interface language";
  EXPECT_EQ(Control<QAction>("mnyFinish")->text(), "&Finlandais");
  EXPECT_TRUE(messages.empty());
}

TEST(InterfaceLanguageFor, TakesTheFirstLanguageSpoken) {
  struct Case {
    QStringList localeNames;
    uint8_t language;
  };
  // The list is tried in order and the first language the program has wins: Japanese is passed
  // over for Polish, and "en-GB" gives 0 although German follows. Hyphen and underscore both
  // separate the country, a character set after the dot is ignored, and an empty list falls back
  // to English.
  const Case cases[] = {
      {{"de-DE", "fr-FR"}, 4},  // Windows names its display languages so
      {{"ja-JP", "pl-PL"}, 9},
      {{"pt-PT"}, 7},  // the language alone when its country is not the one written
      {{"en-GB", "de-DE"}, 0},
      {{"fr_CA.ISO-8859-1"}, 1},
      {{"POSIX", "sv_FI"}, 2},
      {{}, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(InterfaceLanguageFor(c.localeNames), c.language)
        << c.localeNames.join(',').toStdString();
}

// Qt's own texts speak the interface language from the next dialog on: the buttons of a question
// and the file dialog's.
TEST_F(MainWindowTest, QtsOwnDialogsSpeakTheInterfaceLanguage) {
  struct Case {
    size_t language;
    const char* yes;
    const char* save;
  };
  // The cases run on one window, so each choice has to replace the texts of the one before.
  // English comes last to show that Qt's own words return after Polish. German and Swedish share
  // "&Ja", and only the save button tells them apart.
  const Case cases[] = {{1, "&Oui", "&Enregistrer"},
                        {4, "&Ja", "S&peichern"},
                        {2, "&Ja", "&Spara"},
                        {9, "&Tak", "&Zachowaj"},
                        {0, "&Yes", "&Save"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(InterfaceLanguages()[c.language].Code.toStdString());
    Choose(*window, c.language);
    // Built after the choice, because the new words are promised only for dialogs created from
    // then on.
    QMessageBox question(QMessageBox::Question, "", "", QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(question.button(QMessageBox::Yes)->text(), QString::fromUtf8(c.yes));
    QFileDialog dialog;
    // A native dialog would have no Qt button box to look into.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    // Relies on the save button being the first one the box lists.
    EXPECT_EQ(buttons->buttons().front()->text(), QString::fromUtf8(c.save));
  }
}

// Whether a control shows the whole of a text: a label on one line, a button inside its frame
// with a pixel to spare on either side.
bool ShowsItsWholeText(const QWidget& control, QString text) {
  // The mnemonic marker takes no width of its own, so "&Ja" is measured as "Ja".
  text.remove(QLatin1Char('&'));
  const int needed = control.fontMetrics().horizontalAdvance(text);
  if (qobject_cast<const QAbstractButton*>(&control)) {
    // The margin counts on both sides: with a style frame of 2 it is 3 pixels a side, so a text 40
    // pixels wide needs a button of at least 46.
    const int frame = control.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 1;
    return needed + 2 * frame <= control.width();
  }
  return needed <= control.contentsRect().width();
}

// Anything that is not a button is cast to QLabel unchecked, so callers must pass only buttons and
// labels.
QString TextOf(const QWidget& control) {
  if (auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
  return static_cast<const QLabel&>(control).text();
}

// Every language after the four fits the date bar and the legend, whose widths are fixed; the
// People window fits every language.
TEST_F(MainWindowTest, EveryTextFitsWhereItIsShown) {
  // The dialog exists before the first language is chosen and stays the same one throughout, so
  // each pass measures texts that a switch left in an existing window.
  auto* people = new TfrmPeople(*window, window.get());
  window->SetPeopleDialog(people);
  QWidget* legend = Control<QWidget>("PLegende");
  const std::vector<InterfaceLanguage>& languages = InterfaceLanguages();
  for (size_t index = 0; index < languages.size(); ++index) {
    SCOPED_TRACE(languages[index].Code.toStdString());
    Choose(*window, index);
    QList<QWidget*> controls = people->findChildren<QWidget*>();
    // The first four languages are left out here; a Finnish legend label, for one, runs past the
    // panel's edge.
    if (index >= 4) {
      controls.push_back(Control<QWidget>("Label11"));
      controls.push_back(Control<QWidget>("Label1"));
      for (QLabel* label : legend->findChildren<QLabel*>())
        EXPECT_LE(label->geometry().right(), legend->width() - 1) << label->text().toStdString();
    }
    for (QWidget* control : controls) {
      // findChildren returns widgets of every kind. This filter keeps TextOf's unchecked cast
      // valid.
      if (!qobject_cast<QLabel*>(control) && !qobject_cast<QAbstractButton*>(control)) continue;
      // What lblMessage holds at the moment says little, so it is measured further down against
      // the messages of the words table.
      if (control->objectName() == "lblMessage" || control->objectName().startsWith("val"))
        continue;
      EXPECT_TRUE(ShowsItsWholeText(*control, TextOf(*control)))
          << control->objectName().toStdString() << ": " << TextOf(*control).toStdString();
    }
  }
  // The People window's messages, in the line under its list.
  const QStringList words = TMultiLang::ReadWords(":/UfPeople.words");
  // A row is a name followed by one word per language. With ten languages it takes 11 entries, the
  // name at row and the words at row + 1 to row + 10.
  const qsizetype width = std::ssize(languages) + 1;
  auto* line = Child<QLabel>(people, "lblMessage");
  for (qsizetype row = 0; row + width <= words.size(); row += width) {
    if (!words[row].startsWith("msg")) continue;
    for (qsizetype cell = row + 1; cell < row + width; ++cell)
      EXPECT_TRUE(ShowsItsWholeText(*line, words[cell])) << words[cell].toStdString();
  }
}

// The words table as the window reads it: rows of a component's name and its words, one per
// language, English, French, Swedish and Finnish first. A '".Hint' row holds the hint of the
// component before it, a '"' row a status panel's text; '%Form%' and the '@' rows are words the
// window reads itself.
TEST_F(MainWindowTest, EveryRowOfTheWordsTableReachesItsComponentInEveryLanguage) {
  const QStringList words = TMultiLang::ReadWords(":/fbio.words");
  const qsizetype languages = std::ssize(InterfaceLanguages());
  const qsizetype width = languages + 1;
  ASSERT_FALSE(words.isEmpty());
  // Must hold before the loop: with an entry too many or too few, names and words would shift
  // against each other and the last row could be read past its end.
  ASSERT_EQ(words.size() % width, 0);
  for (qsizetype language = 0; language < languages; ++language) {
    Choose(*window, size_t(language));
    // Carries the last named component from its own row to a hint row below it. It starts as null
    // for each language, so a table that opens with a hint row fails.
    QObject* component = nullptr;
    for (qsizetype row = 0; row < words.size(); row += width) {
      const QString& name = words[row];
      const QStringList cells = words.mid(row + 1, languages);
      SCOPED_TRACE(name.toStdString() + ", language " + std::to_string(language));
      // A null QString equals an empty one, so this counts the empty cells: either none or the
      // whole row.
      EXPECT_TRUE(cells.count(QString()) == 0 || cells.count(QString()) == languages)
          << "filled in every language or in none";
      const QString& word = cells[language];
      if (name == QLatin1String("\".Hint")) {
        ASSERT_TRUE(component);
        EXPECT_EQ(qobject_cast<QWidget*>(component)->toolTip(), word);
      } else if (name == QLatin1String("\"") || name.startsWith('%') || name.startsWith('@')) {
        continue;
      } else {
        component = window->findChild<QObject*>(name);
        ASSERT_TRUE(component);
        // A row without words still sets the component for a hint row that follows. Shown reads
        // only labels, menus and actions, so components of other kinds can be listed only with
        // empty words.
        if (!word.isEmpty()) {
          EXPECT_EQ(Shown(*window, name.toUtf8().constData()), word);
        }
      }
    }
  }
}

}  // namespace
