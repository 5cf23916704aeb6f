#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include "MainWindowFixture.h"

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

}  // namespace
