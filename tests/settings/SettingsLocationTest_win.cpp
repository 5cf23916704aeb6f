#include "settings/SettingsLocation.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "files/FilePath.h"
#include "files/ProgramFolder.h"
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

  QTemporaryDir root;
  const QByteArray name =
      "location-test-" + QByteArray::number(QCoreApplication::applicationPid()) + ".ini";
};

// A folder the program may write keeps the file beside it, and the trial leaves nothing there.
TEST_F(Folders, AWritableProgramFolderKeepsTheFileBesideTheProgram) {
  const ScopedSeam<FolderSource> program(SetProgramFolder, [this] { return Path("program/"); });
  EXPECT_EQ(SettingsFileToRead(name), Path("program/") + name);
  EXPECT_EQ(SettingsFileToWrite(name), Path("program/") + name);
  EXPECT_TRUE(QDir(DecodePath(Path("program")))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                  .isEmpty());
}

// A folder where no file can be made (here one that is not there) sends the writes to the user's
// application data, which is read from then on; an unknown folder sends the reads there at once.
TEST_F(Folders, AFolderThatTakesNoFileSendsTheSettingsToApplicationData) {
  ASSERT_FALSE(qEnvironmentVariable("APPDATA").isEmpty());
  {
    const ScopedSeam<FolderSource> program(SetProgramFolder, [this] { return Path("missing/"); });
    EXPECT_EQ(SettingsFileToRead(name), Path("missing/") + name);
    EXPECT_EQ(SettingsFileToWrite(name), UserFile());
    QFile own(DecodePath(UserFile()));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.close();
    EXPECT_EQ(SettingsFileToRead(name), UserFile());
  }
  const ScopedSeam<FolderSource> unknown(SetProgramFolder, [] { return QByteArray(); });
  EXPECT_EQ(SettingsFileToRead(name), UserFile());
  EXPECT_EQ(SettingsFileToWrite(name), UserFile());
}

}  // namespace
