/*
 * Creates the main window under chosen language variables and settings files, and checks the
 * language it comes up in and the one it stores on closing. SetUp puts the real variables aside
 * and clears them; the test body then sets its case's variables and file before it creates the
 * window, and TearDown puts the real ones back. The label's text shows the language in use, and
 * the Lang line read after the close shows the one stored.
 */
#include <QFile>
#include <QLabel>
#include <ostream>
#include <utility>
#include <vector>

#include "MainWindowFixture.h"

namespace {

const char* const kLanguageVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

struct FirstStartCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> environment;  // the others unset
  // Null and empty differ here: {} leaves the folder without a settings file, while an empty but
  // non-null text would create an empty one.
  QByteArray settings;                                           // none when null
  const char* lookFor;
  QByteArray language;  // the Lang line written at the close
};

std::ostream& operator<<(std::ostream& out, const FirstStartCase& c) {
  return out << c.name;
}

// The window created with the user's languages in the environment, as the session gives them.
class FirstStart : public MainWindowTest, public testing::WithParamInterface<FirstStartCase> {
 protected:
  // The window has to wait until the test body has set the variables and written the file, so the
  // body calls CreateWindow itself.
  bool CreatesWindowInSetUp() const override { return false; }
  void SetUp() override {
    QLocale::system();  // read once, before the variables change, as at the program's start
    for (const char* name : kLanguageVariables) {
      // Saves just the variables that are set, so that TearDown leaves the others unset instead of
      // setting them to empty text.
      if (qEnvironmentVariableIsSet(name)) saved.emplace_back(name, qgetenv(name));
      qunsetenv(name);
    }
    MainWindowTest::SetUp();
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    // Clears all four first: a variable set by the case but missing from `saved` would otherwise
    // stay set for later tests.
    for (const char* name : kLanguageVariables)
      qunsetenv(name);
    for (const auto& [name, value] : saved)
      qputenv(name, value);
  }

  std::vector<std::pair<const char*, QByteArray>> saved;
};

TEST_P(FirstStart, TakesTheUsersLanguageUnlessTheFileHasOne) {
  const FirstStartCase& c = GetParam();
  for (const auto& [name, value] : c.environment)
    qputenv(name, value);
  if (!c.settings.isNull()) {
    // The file lives in this block so that its destructor closes it, and the text is on disk
    // before the window reads it.
    QFile file(SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.settings);
  }
  CreateWindow();
  EXPECT_EQ(Control<QLabel>("Label11")->text(), QString::fromUtf8(c.lookFor));
  EXPECT_TRUE(messages.empty());
  window->close();
  QFile file(SettingsPath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The line breaks on both sides make this match the whole line: "Lang=1" would not pass for
  // "Lang=10".
  EXPECT_TRUE(file.readAll().contains("\r\nLang=" + c.language + "\r\n"));
}

// In "ja:pl_PL:fr" Japanese is passed over and Polish, the next entry, gives 9, with LANG's German
// unused. LC_ALL=C gives English although LANG names German.
INSTANTIATE_TEST_SUITE_P(
    Environments, FirstStart,
    testing::Values(
        FirstStartCase{"German", {{"LANG", "de_DE.UTF-8"}}, {}, "Tag wählen", "4"},
        FirstStartCase{"JapaneseIsNotSpoken", {{"LANG", "ja_JP.UTF-8"}}, {}, "Look for", "0"},
        FirstStartCase{"AStoredLanguageWins",
                       {{"LANG", "de_DE.UTF-8"}},
                       "[Options]\r\nLang=1\r\n",
                       "Pour le",
                       "1"},
        FirstStartCase{"AFileWithoutALanguage",
                       {{"LANG", "nl_NL.UTF-8"}},
                       "[Options]\r\nLast BirthDate=367\r\n",
                       "Bekijk dag",
                       "8"},
        FirstStartCase{"TheFirstSpokenOfTheLanguageList",
                       {{"LANGUAGE", "ja:pl_PL:fr"}, {"LANG", "de_DE.UTF-8"}},
                       {},
                       "Pokaż dzień",
                       "9"},
        FirstStartCase{"LcAllBeforeLang",
                       {{"LC_ALL", "es_ES.UTF-8"}, {"LANG", "de_DE.UTF-8"}},
                       {},
                       "Ver el día",
                       "5"},
        FirstStartCase{"LcMessagesBeforeLangAndAnyPortuguese",
                       {{"LC_MESSAGES", "pt_PT.UTF-8@euro"}, {"LANG", "de_DE.UTF-8"}},
                       {},
                       "Ver o dia",
                       "7"},
        FirstStartCase{
            "TheCLocaleIsEnglish", {{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, {}, "Look for", "0"},
        FirstStartCase{"NothingSetIsEnglish", {}, {}, "Look for", "0"}));

}  // namespace
