#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include "MainWindowFixture.h"
#include "components/TMultiLang.h"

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
  ADD_FAILURE() << name;
  return {};
}

TEST_F(MainWindowTest, FrenchReachesTheDateBarTheLegendAndBothMenus) {
  window->mnyFrenchClick();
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
  EXPECT_TRUE(messages.empty());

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
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTest::mouseMove(Map(), QPoint(100, 50));
  ASSERT_FALSE(Status()->PanelText(1).isEmpty());
  const QString chartHint = Map()->toolTip();
  ASSERT_FALSE(chartHint.isEmpty());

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
  EXPECT_GT(intellectual->geometry().right(), legend->width()) << "cut at the panel's edge";
}

// The words table as the window reads it: rows of a component's name and its words in English,
// French, Swedish and Finnish. A '".Hint' row holds the hint of the component before it, a '"'
// row a status panel's text; '%Form%' and the '@' rows are words the window reads itself.
TEST_F(MainWindowTest, EveryRowOfTheWordsTableReachesItsComponentInEveryLanguage) {
  const QStringList words = TMultiLang::ReadWords(":/fbio.words");
  ASSERT_FALSE(words.isEmpty());
  ASSERT_EQ(words.size() % 5, 0);
  void (TfrmMain::*const languages[])() = {&TfrmMain::mnyEnglishClick, &TfrmMain::mnyFrenchClick,
                                           &TfrmMain::mnySwedishClick, &TfrmMain::mnyFinishClick};
  for (int language = 0; language < 4; ++language) {
    (window.get()->*languages[language])();
    QObject* component = nullptr;
    for (qsizetype row = 0; row < words.size(); row += 5) {
      const QString& name = words[row];
      const QStringList cells = words.mid(row + 1, 4);
      SCOPED_TRACE(name.toStdString() + ", language " + std::to_string(language));
      EXPECT_TRUE(cells.count(QString()) == 0 || cells.count(QString()) == 4)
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
        if (!word.isEmpty()) {
          EXPECT_EQ(Shown(*window, name.toUtf8().constData()), word);
        }
      }
    }
  }
}

}  // namespace
