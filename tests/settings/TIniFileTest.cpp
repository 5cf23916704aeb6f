#include "settings/TIniFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <string>
#include "files/FilePath.h"
#include "files/RegularFile.h"
#include "settings/IniText.h"

namespace {

constexpr auto kReadOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
constexpr auto kFolderReadOnly =
    kReadOnly | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
constexpr auto kFolderWritable = kFolderReadOnly | QFileDevice::WriteOwner;
const QByteArray kHandWritten = "; mine\r\n[Options]\r\nLang=2\r\n[Other]\r\nx=1\r\n";

QByteArray Native(const QString& path) {
  return EncodePath(path);
}

// One key read or written, each time from the file as it is on disk then.
int32_t ReadInteger(const TIniFile& ini, const char* section, const char* key, int32_t fallback) {
  return IniReadInteger(ini.ReadText().text, section, key, fallback);
}
bool WriteInteger(TIniFile ini, const char* section, const char* key, int32_t value) {
  return ini.WriteIntegers(section, {{key, value}});
}

class IniFile : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }

  QString Path(const QString& name = "ondulor.ini") const { return folder.filePath(name); }

  static void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  static QByteArray Get(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir folder;
};

// A start reads the settings: what a killed writer left goes then, not at the next save.
TEST_F(IniFile, AReadClearsLeftovers) {
  Put(Path(), "[Options]\r\nLang=2\r\n");
  Put(Path(".ondulor.ini.ondulor-tmp-aB3dE9fG7hJ2"), "x");
  EXPECT_EQ(ReadInteger(TIniFile(Native(Path())), "Options", "Lang", 0), 2);
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::System | QDir::Hidden),
            QStringList{"ondulor.ini"});
}

TEST_F(IniFile, CreatesAMissingFileAndReadsItBack) {
  TIniFile ini(Native(Path()));
  EXPECT_EQ(ReadInteger(ini, "Options", "Lang", 7), 7);
  ASSERT_TRUE(WriteInteger(ini, "Options", "Last BirthDate", -2));
  ASSERT_TRUE(WriteInteger(ini, "Options", "Lang", 1));
  EXPECT_EQ(Get(Path()), "[Options]\r\nLast BirthDate=-2\r\nLang=1\r\n");
  EXPECT_EQ(ReadInteger(ini, "options", "LAST BIRTHDATE", 0), -2);
}

// Several keys in one replacement end as the same bytes as the keys written one at a time.
TEST_F(IniFile, KeysWrittenTogetherEndAsKeysWrittenInTurn) {
  for (const QByteArray& before : {QByteArray(), kHandWritten, QByteArray("[Other]\r\nx=1")}) {
    SCOPED_TRACE(before.toStdString());
    if (!before.isEmpty()) {
      Put(Path("together.ini"), before);
      Put(Path("in turn.ini"), before);
    }
    TIniFile inTurn(Native(Path("in turn.ini")));
    ASSERT_TRUE(WriteInteger(inTurn, "Options", "Last BirthDate", 367));
    ASSERT_TRUE(WriteInteger(inTurn, "Options", "lang", 3));
    ASSERT_TRUE(WriteInteger(inTurn, "Options", "Last Use", -1));
    ASSERT_TRUE(
        TIniFile(Native(Path("together.ini")))
            .WriteIntegers("Options", {{"Last BirthDate", 367}, {"lang", 3}, {"Last Use", -1}}));
    EXPECT_EQ(Get(Path("together.ini")), Get(Path("in turn.ini")));
  }
}

// Nothing to change: the file is not replaced, yet a file that could not be written is still
// reported.
TEST_F(IniFile, AWriteThatChangesNothingLeavesTheFileAlone) {
  const QDateTime longAgo(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
  for (const bool writable : {true, false}) {
    SCOPED_TRACE(writable ? "writable" : "read-only");
    Put(Path(), kHandWritten);
    {
      QFile file(Path());
      ASSERT_TRUE(file.open(QIODevice::ReadWrite));
      ASSERT_TRUE(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
    }
    if (!writable) {
      ASSERT_TRUE(QFile::setPermissions(Path(), kReadOnly));
    }
    EXPECT_EQ(TIniFile(Native(Path())).WriteIntegers("Options", {{"Lang", 2}}), writable);
    EXPECT_EQ(Get(Path()), kHandWritten);
    EXPECT_EQ(QFileInfo(Path()).lastModified().toUTC(), longAgo);
    ASSERT_TRUE(QFile::setPermissions(Path(), kReadOnly | QFileDevice::WriteOwner));
  }
}

TEST_F(IniFile, WorksInAFolderWithANonAsciiName) {
  ASSERT_TRUE(QDir(folder.path()).mkdir("Fødselsdag ✓"));
  TIniFile ini(Native(Path("Fødselsdag ✓/ondulor.ini")));
  ASSERT_TRUE(WriteInteger(ini, "Options", "Lang", 3));
  EXPECT_EQ(ReadInteger(ini, "Options", "Lang", 0), 3);
}

TEST_F(IniFile, KeepsEveryByteOfALargeBinaryFile) {
  QByteArray garbage(2 * 1024 * 1024, '\0');
  QRandomGenerator random(8);
  for (char& byte : garbage)
    byte = static_cast<char>(random.bounded(256));
  Put(Path(), garbage);
  TIniFile ini(Native(Path()));
  EXPECT_EQ(ReadInteger(ini, "Options", "Lang", -9), -9);
  ASSERT_TRUE(WriteInteger(ini, "Options", "Lang", 1));
  const QByteArray after = Get(Path());
  EXPECT_TRUE(after.startsWith(garbage));
  EXPECT_TRUE(after.endsWith("[Options]\r\nLang=1\r\n"));
  EXPECT_LE(after.size() - garbage.size(), 2 + 19);
}

// Mode bits, symbolic links and FIFOs are POSIX's; Windows has a read-only attribute of its own.
#ifndef _WIN32
TEST_F(IniFile, KeepsPermissionsAndWritesThroughALink) {
  ASSERT_TRUE(QDir(folder.path()).mkdir("elsewhere"));
  const QString target = Path("elsewhere/real.ini");
  Put(target, kHandWritten);
  const auto permissions =
      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
  ASSERT_TRUE(QFile::setPermissions(target, permissions));
  ASSERT_TRUE(QFile::link(target, Path()));

  ASSERT_TRUE(WriteInteger(TIniFile(Native(Path())), "Options", "Lang", 0));
  EXPECT_TRUE(QFileInfo(Path()).isSymLink());
  EXPECT_EQ(QFileInfo(Path()).symLinkTarget(), target);
  EXPECT_EQ(Get(target), "; mine\r\n[Options]\r\nLang=0\r\n[Other]\r\nx=1\r\n");
  // Owner, group and others; not the bits Qt adds for the current user.
  EXPECT_EQ(QFileInfo(target).permissions() & 0x7077, permissions);
  EXPECT_EQ(QDir(folder.filePath("elsewhere")).entryList(QDir::Files), QStringList{"real.ini"})
      << "no temporary file left behind";
}

// Mode bits decide, so these hold for the administrator as well as for a user.
TEST_F(IniFile, RefusesAReadOnlyFileOrFolderAndLeavesTheFileAsItWas) {
  Put(Path(), kHandWritten);
  ASSERT_TRUE(QFile::setPermissions(Path(), kReadOnly));
  EXPECT_FALSE(WriteInteger(TIniFile(Native(Path())), "Options", "Lang", 0));
  EXPECT_EQ(Get(Path()), kHandWritten);
  EXPECT_EQ(ReadInteger(TIniFile(Native(Path())), "Options", "Lang", 0), 2) << "still read";

  ASSERT_TRUE(QFile::setPermissions(Path(), kReadOnly | QFileDevice::WriteOwner));
  ASSERT_TRUE(QFile::setPermissions(folder.path(), kFolderReadOnly));
  EXPECT_FALSE(WriteInteger(TIniFile(Native(Path())), "Options", "Lang", 0));
  EXPECT_FALSE(WriteInteger(TIniFile(Native(Path("new.ini"))), "Options", "Lang", 0));
  ASSERT_TRUE(QFile::setPermissions(folder.path(), kFolderWritable));
  EXPECT_EQ(Get(Path()), kHandWritten);
  EXPECT_FALSE(QFileInfo::exists(Path("new.ini")));
}

// A file that is there but cannot be read must not be taken for an empty one and rebuilt.
TEST_F(IniFile, AnUnreadableFileReadsAsDefaultsAndIsNeverWritten) {
  Put(Path(), kHandWritten);
  ASSERT_TRUE(QFile::setPermissions(Path(), {}));
  TIniFile ini(Native(Path()));
  EXPECT_EQ(ReadInteger(ini, "Options", "Lang", 0), 0);
  EXPECT_FALSE(WriteInteger(ini, "Options", "Lang", 1));
  ASSERT_TRUE(QFile::setPermissions(Path(), kReadOnly | QFileDevice::WriteOwner));
  EXPECT_EQ(Get(Path()), kHandWritten);

  ASSERT_TRUE(QDir(folder.path()).mkdir("folder.ini"));
  TIniFile notAFile(Native(Path("folder.ini")));
  EXPECT_EQ(ReadInteger(notAFile, "Options", "Lang", 5), 5);
  EXPECT_FALSE(WriteInteger(notAFile, "Options", "Lang", 1));
  EXPECT_TRUE(QFileInfo(Path("folder.ini")).isDir());
}

// Reading is bounded: a file over kLargestFile bytes, as a sparse one of 100 GB, or one of the
// system's that never ends is refused at once, and never written; 100 MB still reads.
TEST_F(IniFile, AFileTooLargeToReadIsRefusedAndNeverWritten) {
  Put(Path("100 MB.ini"), "[Options]\r\nLang=2\r\n");
  ASSERT_TRUE(QFile::resize(Path("100 MB.ini"), qint64(100) << 20));
  const FileContents large = ReadRegularFile(Native(Path("100 MB.ini")));
  EXPECT_EQ(large.state, FileContents::State::Read);
  EXPECT_EQ(large.bytes.size(), qsizetype(100) << 20);

  Put(Path("100 GB.ini"), "[Options]\r\nLang=2\r\n");
  ASSERT_TRUE(QFile::resize(Path("100 GB.ini"), qint64(100) << 30));
  const QString endless = "/proc/self/pagemap";
  for (const QString& path : {Path("100 GB.ini"), endless}) {
    SCOPED_TRACE(path.toStdString());
    if (!QFileInfo(path).isReadable()) continue;
    FileContents::State found = FileContents::State::Read;
    const IniFileText text = TIniFile(Native(path)).ReadText(&found);
    EXPECT_EQ(found, FileContents::State::TooLarge);
    EXPECT_TRUE(text.text.isEmpty());
  }
  const QDateTime written = QFileInfo(Path("100 GB.ini")).lastModified();
  EXPECT_FALSE(TIniFile(Native(Path("100 GB.ini"))).WriteIntegers("Options", {{"Lang", 1}}));
  EXPECT_EQ(QFileInfo(Path("100 GB.ini")).size(), qint64(100) << 30);
  EXPECT_EQ(QFileInfo(Path("100 GB.ini")).lastModified(), written);
}

// The same text in UTF-16 of either byte order: read, and written back in its own encoding with
// its byte order mark; a character outside ASCII and a lone surrogate come back as they were.
TEST_F(IniFile, ReadsAndWritesUtf16InItsOwnByteOrder) {
  const std::u16string before =
      u"; caf\u00e9 \u2603 \xD800\r\n[Options]\r\nLang=2\r\n[Other]\r\nx=\U0001F600\r\n";
  const std::u16string after =
      u"; caf\u00e9 \u2603 \xD800\r\n[Options]\r\nLang=3\r\nLast "
      u"Use=-5\r\n[Other]\r\nx=\U0001F600\r\n";
  const auto encode = [](const std::u16string& text, bool littleEndian) {
    QByteArray bytes = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (char16_t unit : text) {
      const char high = char(unit >> 8), low = char(unit & 0xFF);
      bytes += littleEndian ? low : high;
      bytes += littleEndian ? high : low;
    }
    return bytes;
  };
  for (const bool littleEndian : {true, false}) {
    SCOPED_TRACE(littleEndian ? "little-endian" : "big-endian");
    Put(Path(), encode(before, littleEndian));
    TIniFile ini(Native(Path()));
    EXPECT_EQ(ReadInteger(ini, "Options", "Lang", 0), 2);
    ASSERT_TRUE(ini.WriteIntegers("Options", {{"Lang", 3}, {"Last Use", -5}}));
    EXPECT_EQ(Get(Path()), encode(after, littleEndian));
  }
}

// A FIFO under the settings file's name would hold the start up for ever if it were opened to
// read; it counts as a file that cannot be read.
TEST_F(IniFile, AFifoReadsAsDefaultsAtOnceAndIsNeverWritten) {
  ASSERT_EQ(::mkfifo(Native(Path()).constData(), 0666), 0);
  TIniFile ini(Native(Path()));
  EXPECT_EQ(ReadInteger(ini, "Options", "Lang", 4), 4);
  EXPECT_FALSE(WriteInteger(ini, "Options", "Lang", 1));
  EXPECT_FALSE(QFileInfo(Path()).isFile()) << "the FIFO is left as it is";
}
#else
// A path as Windows spells it, and a file marked read-only, which is left as it was.
TEST_F(IniFile, TakesBackslashesAndRefusesAReadOnlyFile) {
  const QByteArray path = Native(QDir::toNativeSeparators(Path()));
  ASSERT_TRUE(path.contains('\\'));
  ASSERT_TRUE(WriteInteger(TIniFile(path), "Options", "Lang", 3));
  ASSERT_TRUE(WriteInteger(TIniFile(path), "Options", "Lang", 2));
  EXPECT_EQ(Get(Path()), "[Options]\r\nLang=2\r\n");
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"ondulor.ini"})
      << "no temporary file left behind";

  ASSERT_TRUE(QFile::setPermissions(Path(), kReadOnly));
  EXPECT_FALSE(WriteInteger(TIniFile(path), "Options", "Lang", 0));
  EXPECT_EQ(Get(Path()), "[Options]\r\nLang=2\r\n");
  ASSERT_TRUE(QFile::setPermissions(Path(), kReadOnly | QFileDevice::WriteOwner));
}
#endif

}  // namespace
