#include "settings/SettingsLocation.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <climits>

#include "files/FilePath.h"
#include "files/ProgramFolder.h"
#include "files/WholeFileParts.h"
#include "settings/SystemInstall.h"
#include "support/ScopedSeam.h"
#include "support/SetEnvironment.h"

namespace {

// How XDG_CONFIG_HOME is given. A relative value is expected to count as unset, so both lead to
// .config under HOME.
enum class Config { Absolute, Unset, Relative };

struct LocationCase {
  const char* name;
  bool programFolderWritable;
  bool besideFileExists;
  bool userFileExists;
  Config config;
  const char* read;   // under the temporary folder
  const char* write;  // the same
};

// A program folder and a home of their own, in a temporary folder.
class Folders : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root.isValid());
    for (const char* folder : {"program", "home", "xdg"})
      ASSERT_TRUE(QDir(root.path()).mkdir(folder));
  }
  void TearDown() override { ::chmod(Path("program").constData(), 0755); }
  QByteArray Path(const char* under) const { return EncodePath(root.path()) + '/' + under; }
  void PutFile(const QByteArray& path, const QByteArray& bytes = QByteArray()) const {
    ASSERT_TRUE(QDir().mkpath(DecodePath(FolderOf(path))));
    QFile file(DecodePath(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

  QTemporaryDir root;
  ScopedSeam<FolderSource> programFolder{SetProgramFolder, [this] { return Path("program/"); }};
};

class SettingsLocation : public Folders, public testing::WithParamInterface<LocationCase> {};

TEST_P(SettingsLocation, BesideTheProgramOrInTheUsersOwnFolder) {
  const LocationCase& c = GetParam();
  const SetEnvironment home("HOME", Path("home"));
  const SetEnvironment config("XDG_CONFIG_HOME", c.config == Config::Absolute   ? Path("xdg")
                                                 : c.config == Config::Relative ? QByteArray("xdg")
                                                                                : QByteArray());
  if (c.userFileExists) {
    PutFile(c.config == Config::Absolute ? Path("xdg/ondulor/ondulor.ini")
                                         : Path("home/.config/ondulor/ondulor.ini"));
  }
  if (c.besideFileExists) PutFile(Path("program/ondulor.ini"));
  if (!c.programFolderWritable) {
    ASSERT_EQ(::chmod(Path("program").constData(), 0555), 0);
  }

  const SettingsPlace place = FindSettingsPlace("ondulor.ini");
  EXPECT_EQ(SettingsFileToRead(place), Path(c.read));
  EXPECT_EQ(SettingsFileToWrite(place), Path(c.write));
}

// A writable program folder keeps the file beside the program unless only the user has one: a
// program installed anew where it may write keeps what it kept where it could not.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsLocation,
    testing::Values(
        LocationCase{"WritableBothFiles", true, true, true, Config::Absolute, "program/ondulor.ini",
                     "program/ondulor.ini"},
        LocationCase{"WritableBesideOnly", true, true, false, Config::Absolute,
                     "program/ondulor.ini", "program/ondulor.ini"},
        LocationCase{"WritableUserFileOnly", true, false, true, Config::Absolute,
                     "xdg/ondulor/ondulor.ini", "xdg/ondulor/ondulor.ini"},
        LocationCase{"WritableUserFileOnlyConfigUnset", true, false, true, Config::Unset,
                     "home/.config/ondulor/ondulor.ini", "home/.config/ondulor/ondulor.ini"},
        LocationCase{"WritableNoFile", true, false, false, Config::Absolute, "program/ondulor.ini",
                     "program/ondulor.ini"},
        LocationCase{"ProtectedNoUserFile", false, false, false, Config::Absolute,
                     "xdg/ondulor/ondulor.ini", "xdg/ondulor/ondulor.ini"},
        LocationCase{"ProtectedWithUserFile", false, false, true, Config::Absolute,
                     "xdg/ondulor/ondulor.ini", "xdg/ondulor/ondulor.ini"},
        LocationCase{"ConfigUnset", false, false, true, Config::Unset,
                     "home/.config/ondulor/ondulor.ini", "home/.config/ondulor/ondulor.ini"},
        LocationCase{"ConfigRelative", false, false, false, Config::Relative,
                     "home/.config/ondulor/ondulor.ini", "home/.config/ondulor/ondulor.ini"}),
    [](const auto& info) { return std::string(info.param.name); });

// What may change in the file system while the program runs.
enum class Change { FolderTurnsWritable, FolderTurnsProtected, UserFileAppears, BesideFileGoes };

struct RunCase {
  const char* name;
  bool writableAtStart;
  bool besideFile, userFile;  // at the start
  Change change;
  const char* file;  // the one read and written, under the temporary folder
};

constexpr const char* kBeside = "program/ondulor.ini";
constexpr const char* kOwnFile = "xdg/ondulor/ondulor.ini";

class DuringARun : public Folders, public testing::WithParamInterface<RunCase> {};

// The place the start's read found is where the writes go, whatever changed meanwhile: a second
// file would lack the sections the first one holds.
TEST_P(DuringARun, TheWritesGoWhereTheStartRead) {
  const RunCase& c = GetParam();
  const SetEnvironment config("XDG_CONFIG_HOME", Path("xdg"));
  const QByteArray beside = Path("program/ondulor.ini"), own = Path("xdg/ondulor/ondulor.ini");
  if (c.besideFile) PutFile(beside, "[People]\r\n");
  if (c.userFile) PutFile(own, "[People]\r\n");
  if (!c.writableAtStart) {
    ASSERT_EQ(::chmod(Path("program").constData(), 0555), 0);
  }
  const SettingsPlace place = FindSettingsPlace("ondulor.ini");
  ASSERT_EQ(SettingsFileToRead(place), Path(c.file));

  switch (c.change) {
    case Change::FolderTurnsWritable:
      ASSERT_EQ(::chmod(Path("program").constData(), 0755), 0);
      break;
    case Change::FolderTurnsProtected:
      ASSERT_EQ(::chmod(Path("program").constData(), 0555), 0);
      break;
    case Change::UserFileAppears:
      PutFile(own);
      break;
    case Change::BesideFileGoes:
      ASSERT_TRUE(QFile::remove(DecodePath(beside)));
      break;
  }
  EXPECT_EQ(SettingsFileToWrite(place), Path(c.file));
  EXPECT_EQ(SettingsFileToRead(place), Path(c.file));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DuringARun,
    testing::Values(RunCase{"ProtectedTurnsWritable", false, false, true,
                            Change::FolderTurnsWritable, kOwnFile},
                    RunCase{"ProtectedTurnsWritableAtAFirstStart", false, false, false,
                            Change::FolderTurnsWritable, kOwnFile},
                    RunCase{"WritableTurnsProtected", true, true, false,
                            Change::FolderTurnsProtected, kBeside},
                    RunCase{"UserFileAppearsAtAFirstStart", true, false, false,
                            Change::UserFileAppears, kBeside},
                    RunCase{"BesideFileGoes", true, true, true, Change::BesideFileGoes, kBeside}),
    [](const auto& info) { return std::string(info.param.name); });

// A program folder that cannot be known (empty) or opened (longer than the system takes) sends
// the settings to the user's own folder, never to the root of the file system or the current one.
TEST_F(Folders, AnUnknownProgramFolderMeansTheUsersOwnFolder) {
  const SetEnvironment config("XDG_CONFIG_HOME", Path("xdg"));
  for (const QByteArray& folder :
       {QByteArray(), Path("program/") + QByteArray(PATH_MAX, 'a') + "/"}) {
    SCOPED_TRACE(folder.size());
    const ScopedSeam<FolderSource> unknown(SetProgramFolder, [folder] { return folder; });
    const SettingsPlace place = FindSettingsPlace("ondulor.ini");
    EXPECT_EQ(SettingsFileToRead(place), Path("xdg/ondulor/ondulor.ini"));
    EXPECT_EQ(SettingsFileToWrite(place), Path("xdg/ondulor/ondulor.ini"));
  }
}

// What stands at program/ondulor.ini before the user's first write.
enum class Shared { None, Small, Large, LinkToSecret, Fifo };

struct FirstUserFile {
  const char* name;
  Shared shared;
  QByteArray copied;  // what the user's file starts with
};

const QByteArray kSite = "[Site]\r\nkept=1\r\n";
// One comment line of 3 << 20, that is 3145728, semicolons after the 16 bytes of kSite, so a copy
// that stops after a first small piece is noticed.
const QByteArray kLargeSite = kSite + QByteArray(3 << 20, ';') + "\r\n";

class UserFileStart : public Folders, public testing::WithParamInterface<FirstUserFile> {};

// The user's first write starts from the administrator's file, when it is a regular file of its
// own, in a file and folders for the user alone; a link to another file of the system is not
// followed, even by the administrator.
TEST_P(UserFileStart, CopiesOnlyTheSharedRegularFileForTheUserAlone) {
  const FirstUserFile& c = GetParam();
  const SetEnvironment home("HOME", Path("home"));
  const SetEnvironment config("XDG_CONFIG_HOME", QByteArray());
  const QByteArray shared = Path("program/ondulor.ini");
  switch (c.shared) {
    case Shared::None:
      break;
    case Shared::Small:
      PutFile(shared, kSite);
      break;
    case Shared::Large:
      PutFile(shared, kLargeSite);
      break;
    case Shared::LinkToSecret:
      PutFile(Path("secret"), "root:secret\n");
      ASSERT_EQ(::chmod(Path("secret").constData(), 0600), 0);
      ASSERT_EQ(::symlink(Path("secret").constData(), shared.constData()), 0);
      break;
    case Shared::Fifo:
      ASSERT_EQ(::mkfifo(shared.constData(), 0644), 0);
      break;
  }
  ASSERT_EQ(::chmod(Path("program").constData(), 0555), 0);

  const QByteArray own = SettingsFileToWrite(FindSettingsPlace("ondulor.ini"));
  EXPECT_EQ(own, Path("home/.config/ondulor/ondulor.ini"));
  QFile copy(DecodePath(own));
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  EXPECT_TRUE(copy.readAll() == c.copied);
  for (const char* made : {"home/.config", "home/.config/ondulor"}) {
    struct stat info {};
    ASSERT_EQ(::stat(Path(made).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
  }
  struct stat info {};
  ASSERT_EQ(::stat(own.constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(QDir(DecodePath(Path("home/.config/ondulor")))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"ondulor.ini"});
}

// Where nothing may be copied, the expected contents are empty, but the user's file must still
// exist, since the test opens it.
INSTANTIATE_TEST_SUITE_P(Cases, UserFileStart,
                         testing::Values(FirstUserFile{"NoSharedFile", Shared::None, ""},
                                         FirstUserFile{"Small", Shared::Small, kSite},
                                         FirstUserFile{"LargerThanAPiece", Shared::Large,
                                                       kLargeSite},
                                         FirstUserFile{"LinkToASecret", Shared::LinkToSecret, ""},
                                         FirstUserFile{"Fifo", Shared::Fifo, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// What may stand where an administrator lays defaults.
enum class Entry { None, Regular, LinkToSecret };

struct DefaultsCase {
  const char* name;
  bool installed;  // run from a folder of the system's, which is writable all the same
  Entry beside, first, second;
  const char* read;   // under the temporary folder; the file the first start reads
  QByteArray copied;  // what the user's file starts with, when it is the user's
};

const QByteArray kOwn = "home/.config/ondulor/ondulor.ini";

class AdministratorsDefaults : public Folders, public testing::WithParamInterface<DefaultsCase> {
 protected:
  // Each place's file tells where it lies.
  void Lay(Entry entry, const char* folder) {
    const QByteArray path = Path(folder) + "/ondulor.ini";
    ASSERT_TRUE(QDir().mkpath(DecodePath(Path(folder))));
    if (entry == Entry::Regular) {
      QFile file(DecodePath(path));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      ASSERT_GT(file.write(QByteArray("[Options]\r\nfrom=") + folder + "\r\n"), 0);
    }
    if (entry == Entry::LinkToSecret) {
      ASSERT_EQ(::symlink(Path("secret").constData(), path.constData()), 0);
    }
  }
};

// An installed program never keeps its settings beside itself, even in a folder it may write,
// and takes its defaults from the first of XDG_CONFIG_DIRS that holds a file of that name; a
// portable one takes them from beside itself. The first start reads what the close then copies:
// a link is neither read nor copied, nor passed over for a less important file.
TEST_P(AdministratorsDefaults, AreReadAndCopiedByOneRule) {
  const DefaultsCase& c = GetParam();
  {
    QFile secret(DecodePath(Path("secret")));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    ASSERT_GT(secret.write("[Options]\r\nfrom=secret\r\n"), 0);
  }
  Lay(c.beside, "program");
  Lay(c.first, "first/ondulor");
  Lay(c.second, "second/ondulor");
  const SetEnvironment home("HOME", Path("home"));
  const SetEnvironment config("XDG_CONFIG_HOME", QByteArray());
  const SetEnvironment dirs("XDG_CONFIG_DIRS", Path("first") + ":relative:" + Path("second"));
  const ScopedSeam<SystemFolderSource> installed(SetSystemProgramFolders, [this, c] {
    return c.installed ? QList<QByteArray>{Path("program/")} : QList<QByteArray>();
  });
  if (!c.installed) {
    ASSERT_EQ(::chmod(Path("program").constData(), 0555), 0);
  }

  const SettingsPlace place = FindSettingsPlace("ondulor.ini");
  EXPECT_EQ(SettingsFileToRead(place), Path(c.read));
  const QByteArray written = SettingsFileToWrite(place);
  ASSERT_EQ(written, Path(kOwn));
  EXPECT_EQ(SettingsFileToRead(place), written);
  QFile own(DecodePath(written));
  ASSERT_TRUE(own.open(QIODevice::ReadOnly));
  EXPECT_EQ(own.readAll(), c.copied);
  struct stat info {};
  ASSERT_EQ(::stat(written.constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AdministratorsDefaults,
    testing::Values(
        DefaultsCase{"InstalledFirstFolder", true, Entry::Regular, Entry::Regular, Entry::Regular,
                     "first/ondulor/ondulor.ini", "[Options]\r\nfrom=first/ondulor\r\n"},
        DefaultsCase{"InstalledSecondFolder", true, Entry::Regular, Entry::None, Entry::Regular,
                     "second/ondulor/ondulor.ini", "[Options]\r\nfrom=second/ondulor\r\n"},
        DefaultsCase{"InstalledNone", true, Entry::Regular, Entry::None, Entry::None, kOwn, ""},
        DefaultsCase{"InstalledLink", true, Entry::None, Entry::LinkToSecret, Entry::Regular, kOwn,
                     ""},
        DefaultsCase{"PortableBeside", false, Entry::Regular, Entry::Regular, Entry::None,
                     "program/ondulor.ini", "[Options]\r\nfrom=program\r\n"},
        DefaultsCase{"PortableLink", false, Entry::LinkToSecret, Entry::Regular, Entry::None, kOwn,
                     ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
