#ifndef _WIN32
#include <unistd.h>
#endif

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <optional>
#include <ostream>
#include <set>

#include "MainWindowFixture.h"
#include "files/FilePath.h"

namespace {

constexpr int kToday = 36595;       // the fixture's clock
constexpr int kFirstDay = -109205;  // 1 January 1601, the birth date field's first day
constexpr int kLastDay = 2958465;   // 31 December 9999, its last

// The window created over a settings file the test puts in the program folder first.
class Settings : public MainWindowTest {
 protected:
  // The settings are read while the window is created, so each test must first place its file and
  // then call CreateWindow itself.
  bool CreatesWindowInSetUp() const override { return false; }

  // Replaces the whole file. It is opened without text mode, here and in Get, so line ends are
  // stored and compared as they stand.
  void Put(const QByteArray& bytes) {
    QFile file(SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // A file that cannot be opened reads as empty, the same as an empty one.
  QByteArray Get() const {
    QFile file(SettingsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Drops the time of day, which the file does not store.
  int BirthDay() const { return static_cast<int>(WholeDay(BirthDate()->Date())); }
  QString LookForLabel() const { return Control<QLabel>("Label11")->text(); }
  // French whatever the language shown: the test with a folder in the file's place runs in English
  // and expects this text too.
  QString WriteFailure() const {
    return "Ne peut écrire dans " + QDir::toNativeSeparators(SettingsPath());
  }
};

// With no file to follow, the keys come out in the program's own order: birth date, last use,
// language.
TEST_F(Settings, AFirstStartIsTodayInEnglishAndTheCloseWritesTheThreeKeys) {
  CreateWindow();
  EXPECT_EQ(BirthDay(), kToday);
  EXPECT_EQ(LookForLabel(), "Look for");
  EXPECT_TRUE(window->close());
  EXPECT_EQ(Get(), "[Options]\r\nLast BirthDate=36595\r\nLast Use=36595\r\nLang=0\r\n");
  EXPECT_TRUE(messages.empty());
}

struct StartCase {
  const char* name;
  QByteArray options;  // the lines of the section
  int birthDay;
  const char* lookFor;
  bool refused;        // the language index was refused with a message
  QByteArray written;  // the section after the close
};

// GoogleTest prints the case by its name through this operator.
std::ostream& operator<<(std::ostream& out, const StartCase& c) {
  return out << c.name;
}

class Starts : public Settings, public testing::WithParamInterface<StartCase> {};

TEST_P(Starts, ReadTheBirthDayAndLanguageAndWriteThemBack) {
  const StartCase& c = GetParam();
  // The cases give only the lines below the section's heading; it is added here and again in the
  // comparison after the close.
  Put("[Options]\r\n" + c.options);
  CreateWindow();
  EXPECT_EQ(BirthDay(), c.birthDay);
  EXPECT_EQ(LookForLabel(), c.lookFor);
  if (c.refused) {
    EXPECT_EQ(messages, std::vector<QString>{
                            "Value must not be higher than\nnumber of available languages."});
  } else {
    EXPECT_TRUE(messages.empty());
  }
  window->close();
  // A key already in the file keeps its place and takes the program's spelling, and missing ones
  // follow in the program's order. So "Lang=2" stays first, with the two dates after it.
  EXPECT_EQ(Get(), "[Options]\r\n" + c.written);
}

INSTANTIATE_TEST_SUITE_P(
    SettingsFiles, Starts,
    testing::Values(
        StartCase{"Swedish", "Lang=2\r\n", kToday, "Välj datum", false,
                  "Lang=2\r\nLast BirthDate=36595\r\nLast Use=36595\r\n"},
        StartCase{"Polish", "Lang=9\r\n", kToday, "Pokaż dzień", false,
                  "Lang=9\r\nLast BirthDate=36595\r\nLast Use=36595\r\n"},
        StartCase{"LanguageTenRefused", "Lang=10\r\n", kToday, "Look for", true,
                  "Lang=0\r\nLast BirthDate=36595\r\nLast Use=36595\r\n"},
        StartCase{"Language250Refused", "Lang=250\r\n", kToday, "Look for", true,
                  "Lang=0\r\nLast BirthDate=36595\r\nLast Use=36595\r\n"},
        StartCase{"LanguageMinusOneRefused", "Lang=-1\r\n", kToday, "Look for", true,
                  "Lang=0\r\nLast BirthDate=36595\r\nLast Use=36595\r\n"},
        StartCase{"Language256NarrowsToEnglish", "Lang=256\r\n", kToday, "Look for", false,
                  "Lang=0\r\nLast BirthDate=36595\r\nLast Use=36595\r\n"},
        StartCase{"KeysInAnotherCase", "LANG=1\r\nlast birthdate=367\r\n", 367, "Pour le", false,
                  "Lang=1\r\nLast BirthDate=367\r\nLast Use=36595\r\n"},
        StartCase{"Hexadecimal", "Last BirthDate=0x16F\r\n", 367, "Look for", false,
                  "Last BirthDate=367\r\nLast Use=36595\r\nLang=0\r\n"},
        StartCase{"Dollar", "Last BirthDate=$16F\r\n", 367, "Look for", false,
                  "Last BirthDate=367\r\nLast Use=36595\r\nLang=0\r\n"},
        StartCase{"TrailingLetter", "Last BirthDate=367a\r\n", kToday, "Look for", false,
                  "Last BirthDate=36595\r\nLast Use=36595\r\nLang=0\r\n"},
        StartCase{"Fraction", "Last BirthDate=367.5\r\n", kToday, "Look for", false,
                  "Last BirthDate=36595\r\nLast Use=36595\r\nLang=0\r\n"},
        StartCase{"DateText", "Last BirthDate=01/01/1901\r\n", kToday, "Look for", false,
                  "Last BirthDate=36595\r\nLast Use=36595\r\nLang=0\r\n"},
        StartCase{"BeforeDayZero", "Last BirthDate=-1\r\n", -1, "Look for", false,
                  "Last BirthDate=-1\r\nLast Use=36595\r\nLang=0\r\n"},
        StartCase{"BeforeTheFieldsFirstDay", "Last BirthDate=-2000000\r\n", kFirstDay, "Look for",
                  false, "Last BirthDate=-109205\r\nLast Use=36595\r\nLang=0\r\n"},
        StartCase{"AfterTheFieldsLastDay", "Last BirthDate=$7FFFFFFF\r\n", kLastDay, "Look for",
                  false, "Last BirthDate=2958465\r\nLast Use=36595\r\nLang=0\r\n"},
        StartCase{"LastUseNeverRead", "Last Use=5\r\n", kToday, "Look for", false,
                  "Last Use=36595\r\nLast BirthDate=36595\r\nLang=0\r\n"}));

TEST_F(Settings, EveryLineWrittenByHandSurvivesAlsoOneWrittenDuringTheRun) {
  // Holds a byte order mark, a key of the same name in another section, blanks around the
  // section's name and the key, mixed line ends and a last line without an end. Lang=3 under
  // [Other] must be neither read nor changed.
  const QByteArray before =
      "\xEF\xBB\xBF; my notes\r\n[Other]\r\nLang=3\r\n[ options ]\r\n  lang = 1 \r\nmine=yes\r\n"
      "\r\n[Last]\nx\ry";
  Put(before);
  CreateWindow();
  EXPECT_EQ(LookForLabel(), "Pour le");
  QFile file(SettingsPath());
  ASSERT_TRUE(file.open(QIODevice::Append));
  // Appended while the window is open, so the close has to work from the file as it is then; text
  // remembered from the start would lose this line.
  file.write("\r\nadded=during the run\r\n");
  file.close();
  window->close();
  // The two missing keys go in after the section's last line, ahead of the blank line before
  // [Last], and "  lang = 1 " is rewritten as "Lang=1". The other bytes stay, the lone line feed
  // and carriage return included.
  EXPECT_EQ(
      Get(),
      "\xEF\xBB\xBF; my notes\r\n[Other]\r\nLang=3\r\n[ options ]\r\nLang=1\r\nmine=yes\r\n"
      "Last BirthDate=36595\r\nLast Use=36595\r\n\r\n[Last]\nx\ry\r\nadded=during the run\r\n");
}

// The close saves the field as it is, not the day it was loaded with.
TEST_F(Settings, ABirthDateTypedDuringTheRunIsTheOneSaved) {
  Put("[Options]\r\nLast BirthDate=367\r\n");
  CreateWindow();
  ASSERT_EQ(BirthDay(), 367);
  // Home selects the first section, the month, so the typed digits fill the field from its start.
  QTest::keyClick(BirthDate(), Qt::Key_Home);
  QTest::keyClicks(BirthDate(), "02/18/1982");  // in the field's order, month first
  // 18 February 1982 is day 30000.
  ASSERT_EQ(BirthDay(), 30000);
  window->close();
  EXPECT_EQ(Get(), "[Options]\r\nLast BirthDate=30000\r\nLast Use=36595\r\nLang=0\r\n");
}

// Each language after the four starts from the file with a legend of its own, and stays.
TEST_F(Settings, EachLanguageAfterTheFourStartsWithALegendOfItsOwn) {
  std::set<QString> legends;
  for (int language = 4; language <= 9; ++language) {
    SCOPED_TRACE(language);
    Put("[Options]\r\nLang=" + QByteArray::number(language) + "\r\n");
    CreateWindow();
    QString legend;
    for (const char* name :
         {"lblPhysique", "lblEmotion", "lblIntellectual", "lblIntuition", "lblaverage"})
      legend += Control<QLabel>(name)->text() + '|';
    legends.insert(legend);
    window->close();
    EXPECT_TRUE(Get().startsWith("[Options]\r\nLang=" + QByteArray::number(language) + "\r\n"));
    window.reset();
  }
  legends.insert("Physical|Emotional|Intellectual|Intuitional|Average|");
  EXPECT_EQ(legends.size(), 7u) << "six legends, none of them English";
  EXPECT_TRUE(messages.empty());
}

TEST_F(Settings, ChoosingALanguageIsWrittenAtTheClose) {
  Put("[Options]\r\nLang=2\r\n");
  CreateWindow();
  window->mnyFrenchClick();
  window->close();
  EXPECT_EQ(Get(), "[Options]\r\nLang=1\r\nLast BirthDate=36595\r\nLast Use=36595\r\n");
}

// Mode bits decide, so these hold when the tests run as the administrator too. Windows has none.
#ifndef _WIN32
TEST_F(Settings, AFileThatCannotBeWrittenGivesTheMessageAndStaysAsItWas) {
  const QByteArray handWritten = "[Options]\r\nLang=1\r\n;mine\r\n";
  const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
  const auto folderReadOnly =
      readOnly | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
  struct Case {
    const char* name;
    QFileDevice::Permissions file, folder;
  } cases[] = {
      {"read-only file", readOnly, folderReadOnly | QFileDevice::WriteOwner},
      {"unreadable file", {}, folderReadOnly | QFileDevice::WriteOwner},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Put(handWritten);
    ASSERT_TRUE(QFile::setPermissions(SettingsPath(), c.file));
    ASSERT_TRUE(QFile::setPermissions(programFolder.path(), c.folder));
    messages.clear();
    CreateWindow();
    window->show();
    EXPECT_TRUE(window->close()) << "the window closes all the same";
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(messages, std::vector<QString>{WriteFailure()});
    ASSERT_TRUE(
        QFile::setPermissions(programFolder.path(), folderReadOnly | QFileDevice::WriteOwner));
    ASSERT_TRUE(QFile::setPermissions(SettingsPath(), readOnly | QFileDevice::WriteOwner));
    EXPECT_EQ(Get(), handWritten);
    window.reset();
  }
}
#endif

#ifndef _WIN32
// A settings file far larger than any person keeps, or one that never ends, would take all the
// memory there is: the window starts with the defaults and says so, and the file stays as it was.
TEST_F(Settings, AFileTooLargeToReadGivesTheDefaultsAMessageAndStaysAsItWas) {
  const QString tooLarge = "The settings file " + QDir::toNativeSeparators(SettingsPath()) +
                           " is larger than 256 MiB or never ends. Ondulor starts with its "
                           "defaults and leaves the file as it is.";
  for (const bool endless : {false, true}) {
    SCOPED_TRACE(endless ? "a link to /proc/self/pagemap" : "100 GB, sparse");
    QFile::remove(SettingsPath());
    if (endless) {
      ASSERT_TRUE(QFile::link("/proc/self/pagemap", SettingsPath()));
    } else {
      Put("[Options]\r\nLang=1\r\n");
      ASSERT_TRUE(QFile::resize(SettingsPath(), qint64(100) << 30));
    }
    const QFileInfo before(SettingsPath());
    messages.clear();
    CreateWindow();
    EXPECT_EQ(BirthDay(), kToday);
    EXPECT_EQ(LookForLabel(), "Look for");
    EXPECT_EQ(messages, std::vector<QString>{tooLarge});
    window->close();
    window.reset();
    const QFileInfo after(SettingsPath());
    EXPECT_EQ(after.size(), before.size());
    EXPECT_EQ(after.isSymLink(), endless);
    EXPECT_EQ(after.lastModified(), before.lastModified());
  }
}
#endif

TEST_F(Settings, AFolderInThePlaceOfTheFileGivesTheDefaultsAndTheMessage) {
  ASSERT_TRUE(QDir(programFolder.path()).mkdir("ondulor.ini"));
  CreateWindow();
  EXPECT_EQ(BirthDay(), kToday);
  window->close();
  EXPECT_EQ(messages, std::vector<QString>{WriteFailure()});
  EXPECT_TRUE(QFileInfo(SettingsPath()).isDir());
}

#ifndef _WIN32  // Only POSIX systems write a file with a second name in place.
// A save of a file with a second name that was killed midway leaves its old bytes beside it; the
// next start puts them back before reading, under both names, and leaves nothing else behind.
TEST_F(Settings, AStartPutsBackAFileThatAKilledSaveLeftTorn) {
  const QByteArray old = "[Options]\r\nLast BirthDate=367\r\n;mine\r\n";
  Put("[Options]\r\nLast BirthDate=400\r\nte=367\r\n;mine\r\n");
  const QString otherName = programFolder.filePath("other name");
  ASSERT_EQ(::link(EncodePath(SettingsPath()).constData(), EncodePath(otherName).constData()), 0);
  QFile undo(programFolder.filePath(".ondulor.ini.ondulor-undo-aB3dE9fG7hJ2"));
  ASSERT_TRUE(undo.open(QIODevice::WriteOnly));
  undo.write(old);
  undo.close();
  CreateWindow();
  EXPECT_EQ(BirthDay(), 367);
  QFile other(otherName);
  ASSERT_TRUE(other.open(QIODevice::ReadOnly));
  EXPECT_EQ(other.readAll(), old);
  EXPECT_EQ(QDir(programFolder.path()).entryList(QDir::Files | QDir::Hidden),
            (QStringList{"ondulor.ini", "other name"}));
}
#endif

#ifndef _WIN32  // Windows redirects a protected folder's writes itself.
// A program folder the user may not write, as a system-wide install is: the settings go to the
// user's own file, which starts from the one beside the program and is read from then on.
TEST_F(Settings, AProtectedProgramFolderKeepsTheSettingsInTheUsersFolder) {
  const QByteArray shared = "[Options]\r\nLast BirthDate=367\r\n;site\r\n";
  Put(shared);
  const auto folderReadOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
  ASSERT_TRUE(QFile::setPermissions(programFolder.path(), folderReadOnly));
  CreateWindow();
  EXPECT_EQ(BirthDay(), 367);
  BirthDate()->SetDate(400);
  window->close();
  EXPECT_TRUE(messages.empty());
  QFile own(userConfig.filePath("ondulor/ondulor.ini"));
  ASSERT_TRUE(own.open(QIODevice::ReadWrite));
  EXPECT_EQ(own.readAll(),
            "[Options]\r\nLast BirthDate=400\r\n;site\r\nLast Use=36595\r\nLang=0\r\n");
  own.resize(0);
  own.write("[Options]\r\nLast BirthDate=500\r\n");
  own.close();

  CreateWindow();
  EXPECT_EQ(BirthDay(), 500) << "read from the user's file";
  window.reset();
  ASSERT_TRUE(
      QFile::setPermissions(programFolder.path(), folderReadOnly | QFileDevice::WriteOwner));
  EXPECT_EQ(Get(), shared) << "the file beside the program is left alone";
}
#endif

#ifndef _WIN32  // The fixture keeps the user's file in a folder of its own only on POSIX systems.
// The user's own file, with no file beside the program: a program installed anew in a folder it
// may write keeps the birth date, language and people it kept where it could not. A folder that
// becomes writable during the run gets no second file: the close writes the user's file the
// start chose, made at a first start.
TEST_F(Settings, TheUsersOwnFileIsKeptWhenTheProgramFolderMayBeWritten) {
  const QByteArray kept =
      "[Options]\r\nLast BirthDate=400\r\nLang=1\r\n[People]\r\nPerson1=27378,Anna\r\n";
  const QByteArray keptWritten =
      "[Options]\r\nLast BirthDate=400\r\nLang=1\r\nLast Use=36595\r\n"
      "[People]\r\nPerson1=27378,Anna\r\n";
  const auto folderReadOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
  struct Case {
    const char* name;
    bool writableAtStart;
    QByteArray own;  // the user's file at the start; none when null
    size_t people;
    QByteArray written;
  } cases[] = {
      {"installed anew where it may write", true, kept, 1, keptWritten},
      {"folder writable by the close", false, kept, 1, keptWritten},
      {"first start, folder writable by the close", false, QByteArray(), 0,
       "[Options]\r\nLast BirthDate=36595\r\nLast Use=36595\r\nLang=0\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile own(userConfig.filePath("ondulor/ondulor.ini"));
    own.remove();
    if (!c.own.isNull()) {
      ASSERT_TRUE(QDir().mkpath(userConfig.filePath("ondulor")));
      ASSERT_TRUE(own.open(QIODevice::WriteOnly));
      own.write(c.own);
      own.close();
    }
    if (!c.writableAtStart) {
      ASSERT_TRUE(QFile::setPermissions(programFolder.path(), folderReadOnly));
    }
    CreateWindow();
    EXPECT_EQ(window->People().People().size(), c.people);
    ASSERT_TRUE(
        QFile::setPermissions(programFolder.path(), folderReadOnly | QFileDevice::WriteOwner));
    window->close();
    window.reset();
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(QFileInfo::exists(SettingsPath()));
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_EQ(own.readAll(), c.written);
    own.close();
  }
}
#endif

}  // namespace
