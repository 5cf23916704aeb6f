/*
 * Checks how a table of words is written onto a window's named components when a language is
 * chosen. The fixture builds the window, fills Languages and Words and collects the messages; a
 * test then calls SetActiveLanguage and reads the components back. Words is one flat list of rows,
 * a key followed by a cell per language, and a key that starts with a quote mark carries on the
 * component named above it. Two tests bring a table of their own, one for a window with a dialog
 * and one read from a file.
 */
#include "components/TMultiLang.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <vector>

#include "components/TLabel.h"
#include "components/TStatusBar.h"
#include "platform/Dialogs.h"
#include "support/ScopedSeam.h"

namespace {

// A window with one component of each kind, and a table in two languages that reaches each
// kind and each rule for stepping over rows.
class MultiLang : public testing::Test {
 protected:
  MultiLang() {
    window.setWindowTitle("designed");
    label->setObjectName("Label1");
    label->setToolTip("label hint");
    // This parent is only 40 pixels wide, so that a long text can outgrow it.
    auto* legend = new QWidget(&window);
    legend->setGeometry(0, 0, 40, 20);
    autoLabel = new TLabel(legend);
    autoLabel->setObjectName("lblAuto");
    bar->setObjectName("StatusBar");
    bar->AddPanel(50);
    bar->AddPanel(50);
    bar->SetPanelText(0, "x,y");
    bar->SetPanelText(1, "day");
    date->setObjectName("TheDate");
    menu->setObjectName("mnuOptions");
    item->setObjectName("mnyItem");
    plain->setObjectName("Plain");
    // Two languages make a row three cells wide. The last row below has two, so it is passed over
    // even for language 0, whose cell it does hold: otherwise "short" would replace "Label".
    lang->Languages = 2;
    // clang-format off
    lang->Words = {
        "%Form%",     "Window",   "Fenêtre",
        "%form%",     "lower",    "bas",        // names no component
        "label1",     "Label",    "Étiquette",
        "\".HINT",    "",         "Astuce",     // empty: the hint stays
        "StatusBar",  "simple",   "simple",
        "\"",         "",         "zéro",
        "\"",         "one",      "",
        "\"",         "two",      "deux",       // a third panel row: the bar has two panels
        "TheDate",    "date?",    "date?",
        "\".Hint",    "Birth",    "Naissance",
        "Nobody",     "x",        "x",
        "\".Hint",    "lost",     "perdu",      // follows no group
        "Plain",      "x",        "x",          // neither caption nor hint
        "\".Hint",    "lost",     "perdu",
        "mnuOptions", "&Options", "&Choix",
        "mnyItem",    "&Item",    "",           // an empty cell empties the text
        "lblAuto",    "A much longer legend text", "Court",
        "Label1",     "short",                  // a short last row
    };
    // clang-format on
  }

  // Declared first because the initializers below pass its address. As the Qt parent it deletes
  // the widgets, so the raw pointers need no delete.
  QWidget window;
  QLabel* label = new QLabel(&window);
  TLabel* autoLabel;
  TStatusBar* bar = new TStatusBar(&window);
  QDateEdit* date = new QDateEdit(&window);
  QMenu* menu = new QMenu(&window);
  QAction* item = new QAction(&window);
  QObject* plain = new QObject(&window);
  TMultiLang* lang = new TMultiLang(&window);
  std::vector<QString> messages;
  // The handler appends to messages, so this member comes after it: members are destroyed in
  // reverse order, and the seam goes before the vector.
  ScopedSeam<MessageHandler> messageBox{SetMessageHandler,
                                        [this](const QString& text) { messages.push_back(text); }};
};

// Language 1 comes before 0 on purpose, since the second pass is also judged by what the first one
// left behind.
TEST_F(MultiLang, WritesWhatEachKindOfComponentTakes) {
  lang->SetActiveLanguage(1);
  EXPECT_EQ(lang->ActiveLanguage(), 1);
  EXPECT_EQ(window.windowTitle(), "Fenêtre");
  EXPECT_EQ(label->text(), "Étiquette");
  EXPECT_EQ(label->toolTip(), "Astuce");
  EXPECT_EQ(bar->SimpleText(), "simple");
  // The quote rows fill the panels in order. Language 1 has "zéro", an empty cell and "deux": the
  // empty one clears "day", and the third finds no panel.
  EXPECT_EQ(bar->PanelText(0), "zéro");
  EXPECT_EQ(bar->PanelText(1), "");
  EXPECT_EQ(date->toolTip(), "Naissance");
  EXPECT_EQ(date->text(), date->date().toString(date->displayFormat())) << "no caption";
  EXPECT_EQ(menu->title(), "&Choix");
  EXPECT_EQ(item->text(), "");
  EXPECT_EQ(autoLabel->text(), "Court");
  EXPECT_TRUE(messages.empty());

  lang->SetActiveLanguage(0);
  EXPECT_EQ(window.windowTitle(), "Window");
  EXPECT_EQ(label->text(), "Label") << "the short last row is stepped over";
  // The hint is the one the pass before wrote, not the "label hint" of the constructor.
  EXPECT_EQ(label->toolTip(), "Astuce") << "an empty hint cell keeps the hint";
  EXPECT_EQ(bar->PanelText(0), "");
  EXPECT_EQ(bar->PanelText(1), "one");
  EXPECT_EQ(date->toolTip(), "Birth");
  EXPECT_EQ(item->text(), "&Item");
  // A property never set reads as an invalid QVariant, so the hint row under Plain must not have
  // created one.
  EXPECT_EQ(plain->property("toolTip"), QVariant());
}

// Choosing the index already in force must not return early, or texts changed in between would
// stay.
TEST_F(MultiLang, TheLanguageInForceIsWrittenAgain) {
  lang->SetActiveLanguage(0);
  window.setWindowTitle("with version");
  bar->SetPanelText(1, "day");
  lang->SetActiveLanguage(0);
  EXPECT_EQ(window.windowTitle(), "Window");
  EXPECT_EQ(bar->PanelText(1), "one");
}

TEST_F(MultiLang, AutoSizedLabelsFitTheirTextAndTheParentCutsThem) {
  lang->SetActiveLanguage(0);
  const int longWidth = autoLabel->width();
  EXPECT_EQ(autoLabel->size(), autoLabel->sizeHint());
  EXPECT_GT(longWidth, autoLabel->parentWidget()->width());
  const QImage shown = autoLabel->parentWidget()->grab().toImage();
  EXPECT_EQ(shown.width(), 40) << "drawn no further than its parent";
  lang->SetActiveLanguage(1);
  EXPECT_LT(autoLabel->width(), longWidth);
  EXPECT_EQ(autoLabel->size(), autoLabel->sizeHint());
}

// With two languages, 2 is the first index refused and 255 the largest a uint8_t holds. Each
// refusal keeps language 1 and adds one message, hence three.
TEST_F(MultiLang, RefusesAnIndexPastTheLastLanguage) {
  lang->SetActiveLanguage(1);
  for (uint8_t index : {2, 7, 255}) {
    lang->SetActiveLanguage(index);
    EXPECT_EQ(lang->ActiveLanguage(), 1);
  }
  EXPECT_EQ(label->text(), "Étiquette");
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0], "Value must not be higher than\nnumber of available languages.");
}

// A dialog the window parents is a window of its own, even when it was made before the
// window's component of the same name; a menu that pops up from the window is the window's.
TEST(MultiLangOwner, NeverReachesTheComponentsOfADialogTheWindowParents) {
  QWidget window;
  auto* dialog = new QWidget(&window, Qt::Window | Qt::FramelessWindowHint);
  auto* dialogLabel = new QLabel("Precision", dialog);
  dialogLabel->setObjectName("Label1");
  // This name exists in the dialog alone, so a search that went on into the dialog would turn it
  // into "Chercher".
  auto* dialogOnly = new QLabel("Seek", dialog);
  dialogOnly->setObjectName("lblDialog");
  auto* ownLabel = new QLabel("Birth Date", &window);
  ownLabel->setObjectName("Label1");
  // A QMenu is a window by its own flags too, so being a window cannot be what shuts the dialog
  // out.
  auto* trayMenu = new QMenu(&window);
  QAction* restore = trayMenu->addAction("&Restore");
  restore->setObjectName("mniRestore");
  auto* lang = new TMultiLang(&window);
  lang->Languages = 2;
  lang->Words = {"Label1",   "Birth Date", "Né le",    "lblDialog",    "Seek",
                 "Chercher", "mniRestore", "&Restore", "&Restauration"};

  lang->SetActiveLanguage(1);
  EXPECT_EQ(ownLabel->text(), "Né le");
  EXPECT_EQ(dialogLabel->text(), "Precision");
  EXPECT_EQ(dialogOnly->text(), "Seek");
  EXPECT_EQ(restore->text(), "&Restauration");
}

TEST_F(MultiLang, ReadsATabSeparatedTable) {
  QTemporaryDir folder;
  QFile file(folder.filePath("words"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The rows end differently, in CRLF and in LF, and neither may leave a trace in a cell or add a
  // row. The two tabs side by side must yield an empty cell, or later cells would shift.
  file.write("%Form%\tA\tB\r\nLabel1\t\tÉ\n");
  file.close();
  EXPECT_EQ(TMultiLang::ReadWords(file.fileName()),
            (QStringList{"%Form%", "A", "B", "Label1", "", "É"}));
  EXPECT_TRUE(TMultiLang::ReadWords(folder.filePath("missing")).isEmpty());
}

}  // namespace
