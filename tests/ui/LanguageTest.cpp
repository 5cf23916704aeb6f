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

// The whole words table as the window reads it: every row's name and its four cells, English,
// French, Swedish and Finnish; '".Hint' is a hint row, '"' a panel row.
TEST(WordsTable, HoldsEveryRowInEveryLanguage) {
  struct Row {
    const char* name;
    const char* cells[4];
  };
  // clang-format off
  const Row rows[] = {
    {"%Form%", "Ondulor", "Ondulor", "Ondulor", "Ondulor"},
    {"PLegende", "", "", "", ""},
    {"\".Hint", "Legend", "Légende", "Förklaring", "Selitys"},
    {"StatusBar", "", "", "", ""},
    {"\"", "", "", "", ""},
    {"\"", "", "", "", ""},
    {"pDate", "", "", "", ""},
    {"Label11", "Look for", "Pour le", "Välj datum", "Valitse päivä"},
    {"Label1", "Birth Date", "Né le", "Födelsedatum", "Syntymäaika"},
    {"btRefresh", "", "", "", ""},
    {"\".Hint", "Click here to refresh your biorythm", "Cliquer ici pour rafraichir l'affichage", "Klicka här för att uppdatera biorythm", "Päivitä biorytmi tästä"},
    {"DateLookFor", "", "", "", ""},
    {"\".Hint", "Here you can enter the date you want to look for your biorythm", "Ici vous pouvez entrer la date à laquelle vous voulez consulter le biorythm", "Här kan du välja datumet som du vill se biorythmen för", "Valitse minkä päivän biorytmin haluat nähdä"},
    {"TheDate", "", "", "", ""},
    {"\".Hint", "Enter your Birth Date", "Entrer votre date de naissance", "Fyll i ditt födelsedatum", "Täytä tähän syntymäaikasi"},
    {"mniRestore", "&Restore", "&Restauration", "&Återställ", "&Palauta"},
    {"mniQuit", "&Quit", "&Quitter", "&Avsluta", "&Lopeta"},
    {"mnuOptions2", "&Options", "&Options", "&Alternativ", "&Vaihtoehtoja"},
    {"mnyLangue", "&Langue", "&Langage", "&Språk", "&Kieli"},
    {"mnyEnglish", "&English", "&Anglais", "&Engelska", "&Englanti"},
    {"mnyFrench", "&French", "&Français", "&Franska", "&Ranska"},
    {"mnySize", "Size", "&Taille", "Storlek", "Koko"},
    {"mnyLittle", "Little", "&Mini", "Liten", "Pieni"},
    {"mnyNormal", "Normal", "&Normal", "Normal", "Normaali"},
    {"mnyBig", "Big", "&Grand", "Stor", "Iso"},
    {"N1", "?", "?", "?", "?"},
    {"mnyWebSite", "Go to &web site", "Aller au site Web", "Besök till Web-sidan", "Käy Web-sivulla"},
    {"mnyAbout", "About", "A propos", "Om", "Esittely"},
    {"lblPhysique", "Physical", "Physique", "Fysiska", "Fyysinen"},
    {"lblIntellectual", "Intellectual", "Intelligence", "Intellektuella", "Intellektuellinen"},
    {"lblEmotion", "Emotional", "Emotivité", "Emotionella", "Emotionaalinen"},
    {"lblIntuition", "Intuitional", "Intuition", "Intuitiva", "Intuitio"},
    {"lblaverage", "Average", "Moyenne", "Medel", "Keskimäärä"},
    {"mnySwedish", "&Swedish", "&Suédois", "&Svenska", "&Ruotsi"},
    {"mnyFinish", "&Finish", "&Finlandais", "&Finska", "&Suomi"},
    {"mnyPrint", "&Print", "&Imprimer", "&Skriv ut", "&Tulosta"},
  };
  // clang-format on
  const QStringList words = TMultiLang::ReadWords(":/fbio.words");
  ASSERT_EQ(words.size(), std::ssize(rows) * 5);
  for (qsizetype r = 0; r < std::ssize(rows); ++r) {
    EXPECT_EQ(words[r * 5], QString::fromUtf8(rows[r].name)) << "row " << r + 1;
    for (int language = 0; language < 4; ++language) {
      EXPECT_EQ(words[r * 5 + 1 + language], QString::fromUtf8(rows[r].cells[language]))
          << "row " << r + 1 << ", language " << language;
    }
  }
}

}  // namespace
