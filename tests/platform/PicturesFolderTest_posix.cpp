/*
 * Runs PicturesFolder against a throwaway home, so the user's real folders play no part. The
 * fixture points HOME and XDG_CONFIG_HOME into a temporary folder, and NamePictures writes the
 * user-dirs.dirs file there before each lookup. The answer is the named folder when it exists as a
 * folder, and the home folder otherwise.
 */
#include "platform/PicturesFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "files/FilePath.h"
#include "support/SetEnvironment.h"

namespace {

// A home of its own, and a configuration folder whose user-dirs.dirs names the pictures folder
// as xdg-user-dirs writes it.
class PicturesFolderTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(home.isValid()); }

  void NamePictures(const QByteArray& line) {
    ASSERT_TRUE(QDir(home.path()).mkpath(".config"));
    QFile dirs(home.filePath(".config/user-dirs.dirs"));
    // Opening for writing empties the file, so each call replaces the entry of the one before.
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n" + line +
               '\n');
  }

  // Must stay the first member: the two variables below take their values from its path.
  QTemporaryDir home;
  SetEnvironment homeVariable{"HOME", EncodePath(home.path())};
  SetEnvironment config{"XDG_CONFIG_HOME", EncodePath(home.filePath(".config"))};
};

TEST_F(PicturesFolderTest, IsTheUsersPicturesFolderWhenItIsThere) {
  const struct {
    const char* line;
    const char* folder;
  } cases[] = {{"XDG_PICTURES_DIR=\"$HOME/Bilder\"", "Bilder"},
               {"XDG_PICTURES_DIR=\"$HOME/Mes images\"", "Mes images"},
               {"", "Pictures"}};  // no entry: ~/Pictures
  for (const auto& c : cases) {
    NamePictures(c.line);
    const QString folder = home.filePath(QString::fromUtf8(c.folder));
    // The entry alone is not enough: until the folder is made, the answer is home.
    EXPECT_EQ(PicturesFolder(), home.path()) << c.folder << " missing";
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_EQ(PicturesFolder(), folder);
    ASSERT_TRUE(QDir(folder).removeRecursively());
  }
}

TEST_F(PicturesFolderTest, IsTheHomeFolderWhenPicturesIsAFile) {
  NamePictures("XDG_PICTURES_DIR=\"$HOME/Bilder\"");
  // Opening for writing creates the file, so the name exists but is no folder.
  QFile file(home.filePath("Bilder"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  EXPECT_EQ(PicturesFolder(), home.path());
}

}  // namespace
