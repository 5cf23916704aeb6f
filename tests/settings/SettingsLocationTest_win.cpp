#include "settings/SettingsLocation.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "files/FilePath.h"
#include "files/ProgramFolder.h"
#include "files/WholeFileParts.h"
#include "support/ScopedSeam.h"

namespace {

// A program folder in a temporary folder, and a settings file name of this run's own, so that
// the user's real settings in %APPDATA%\Ondulor are never touched.
class Folders : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir(root.path()).mkdir("program"));
  }
  void TearDown() override { QFile::remove(DecodePath(UserFile())); }
  QByteArray Path(const char* under) const { return EncodePath(root.path()) + '/' + under; }
  QByteArray UserFile() const {
    return EncodePath(QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"))) + "/Ondulor/" +
           name;
  }

  static void Put(const QByteArray& path) {
    ASSERT_TRUE(QDir().mkpath(DecodePath(FolderOf(path))));
    QFile file(DecodePath(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }

  QTemporaryDir root;
  const QByteArray name =
      "location-test-" + QByteArray::number(QCoreApplication::applicationPid()) + ".ini";
};

struct LocationCase {
  const char* name;
  const char* folder;  // the program's, under the temporary folder; "missing/" takes no file
  bool besideFile, userFile;
  bool readsOwn, writesOwn;  // the user's file, else the one beside the program
};

class SettingsLocation : public Folders, public testing::WithParamInterface<LocationCase> {};

// A folder the program may write keeps the file beside it, unless only the user has one, and the
// trial leaves nothing there; a folder where no file can be made (here one that is not there)
// sends the writes to the user's application data.
TEST_P(SettingsLocation, BesideTheProgramOrInApplicationData) {
  const LocationCase& c = GetParam();
  const QByteArray folder = Path(c.folder), beside = folder + name;
  if (c.besideFile) Put(beside);
  if (c.userFile) Put(UserFile());
  const ScopedSeam<FolderSource> program(SetProgramFolder, [folder] { return folder; });
  const SettingsPlace place = FindSettingsPlace(name);
  EXPECT_EQ(SettingsFileToRead(place), c.readsOwn ? UserFile() : beside);
  EXPECT_EQ(SettingsFileToWrite(place), c.writesOwn ? UserFile() : beside);
  EXPECT_EQ(QDir(DecodePath(folder))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            c.besideFile ? QStringList{DecodePath(name)} : QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsLocation,
    testing::Values(LocationCase{"WritableNoFile", "program/", false, false, false, false},
                    LocationCase{"WritableBesideOnly", "program/", true, false, false, false},
                    LocationCase{"WritableBothFiles", "program/", true, true, false, false},
                    LocationCase{"WritableUserFileOnly", "program/", false, true, true, true},
                    LocationCase{"TakesNoFile", "missing/", false, false, false, true},
                    LocationCase{"TakesNoFileUserFile", "missing/", false, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The place the start's read found is kept for the run: a folder that takes files by the close
// does not get a second file, and the user's file, once made, is read from then on. An unknown
// folder sends the reads there at once.
TEST_F(Folders, ThePlaceFoundAtTheStartIsKeptForTheRun) {
  ASSERT_FALSE(qEnvironmentVariable("APPDATA").isEmpty());
  {
    const ScopedSeam<FolderSource> program(SetProgramFolder, [this] { return Path("missing/"); });
    const SettingsPlace place = FindSettingsPlace(name);
    ASSERT_TRUE(QDir(root.path()).mkdir("missing"));
    EXPECT_EQ(SettingsFileToWrite(place), UserFile());
    Put(UserFile());
    EXPECT_EQ(SettingsFileToRead(place), UserFile());
  }
  const ScopedSeam<FolderSource> unknownFolder(SetProgramFolder, [] { return QByteArray(); });
  const SettingsPlace unknown = FindSettingsPlace(name);
  EXPECT_EQ(SettingsFileToRead(unknown), UserFile());
  EXPECT_EQ(SettingsFileToWrite(unknown), UserFile());
}

}  // namespace
