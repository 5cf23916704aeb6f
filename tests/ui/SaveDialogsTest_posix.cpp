#include <QFile>

#include "SaveDialogsFixture.h"

namespace {

// The pictures folder as xdg-user-dirs names it in the user's configuration folder.
TEST_F(SaveDialogsTest, FirstTheXdgPicturesFolderOrTheHomeFolderWhenItIsMissing) {
  QFile dirs(userConfig.filePath("user-dirs.dirs"));
  ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
  dirs.write("XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
  dirs.close();
  EXPECT_EQ(Ask(SaveDialog::SaveChart), In(home.path(), "Ondulor 2000-03-10.png"));
  ASSERT_TRUE(QDir(home.path()).mkdir("Bilder"));
  EXPECT_EQ(Ask(SaveDialog::SaveChart), In(home.filePath("Bilder"), "Ondulor 2000-03-10.png"));
}

}  // namespace
