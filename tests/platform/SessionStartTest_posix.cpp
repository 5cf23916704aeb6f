/*
 * Turns starting with the session on and off and checks the desktop entry files that result. The
 * fixture points XDG_CONFIG_HOME and XDG_CONFIG_DIRS at two temporary folders, so a test can play
 * the user's entry against the system's without touching the real ones. The last test checks by
 * itself how the Exec line of such an entry is quoted.
 */
#include "platform/SessionStart.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The user's and the system's configuration folders of their own.
class SessionStartTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(user.isValid() && system.isValid());
    savedHome = qgetenv("XDG_CONFIG_HOME");
    savedDirs = qgetenv("XDG_CONFIG_DIRS");
    qputenv("XDG_CONFIG_HOME", user.path().toUtf8());
    qputenv("XDG_CONFIG_DIRS", system.path().toUtf8());
  }
  void TearDown() override {
    qputenv("XDG_CONFIG_HOME", savedHome);
    qputenv("XDG_CONFIG_DIRS", savedDirs);
  }
  // Makes the missing folders too. The file is closed on return, so the bytes are on disk before
  // the code under test reads them.
  static void Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // A file that cannot be opened reads as empty.
  static QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QString UserFile() const { return user.filePath("autostart/org.example.test.desktop"); }
  QString SystemFile() const { return system.filePath("autostart/org.example.test.desktop"); }

  // The space in the program's path makes the quoting show in the written Exec line.
  const SessionStartEntry entry{"org.example.test", "Test", "/opt/my apps/ondulor", {"--tray"}};
  QTemporaryDir user, system;
  QByteArray savedHome, savedDirs;
};

TEST_F(SessionStartTest, TheUsersEntryComesAndGoes) {
  EXPECT_FALSE(StartsWithSession(entry));
  ASSERT_TRUE(SetStartsWithSession(entry, true));
  EXPECT_TRUE(StartsWithSession(entry));
  const QByteArray written = Read(UserFile());
  EXPECT_TRUE(written.startsWith("[Desktop Entry]\nType=Application\n"));
  // Only the part with a space is quoted; the plain argument stays bare.
  EXPECT_TRUE(written.contains("\nExec=\"/opt/my apps/ondulor\" --tray\n"));
  EXPECT_EQ(SessionStartPlace(entry), UserFile());
  ASSERT_TRUE(SetStartsWithSession(entry, false));
  EXPECT_FALSE(QFile::exists(UserFile()));
  EXPECT_FALSE(StartsWithSession(entry));
}

TEST_F(SessionStartTest, AnEntryHiddenByTheUserIsOff) {
  // The blanks around the equals sign do not keep Hidden from counting.
  Write(UserFile(), "[Desktop Entry]\nType=Application\nExec=ondulor\nHidden = true\n");
  EXPECT_FALSE(StartsWithSession(entry));
  // Hidden in another group says nothing.
  Write(UserFile(), "[Desktop Entry]\nExec=ondulor\n[Desktop Action x]\nHidden=true\n");
  EXPECT_TRUE(StartsWithSession(entry));
}

TEST_F(SessionStartTest, ASystemEntryIsHiddenNotRemoved) {
  Write(SystemFile(), "[Desktop Entry]\nType=Application\nExec=ondulor --tray\n");
  EXPECT_TRUE(StartsWithSession(entry));
  // Removing the user's file would not do here, as the system's entry would then count again; a
  // user's file with Hidden=true covers it.
  ASSERT_TRUE(SetStartsWithSession(entry, false));
  EXPECT_TRUE(QFile::exists(SystemFile()));
  EXPECT_TRUE(Read(UserFile()).contains("\nHidden=true\n"));
  EXPECT_FALSE(StartsWithSession(entry));
  // Turning it on again has to undo the Hidden=true just written.
  ASSERT_TRUE(SetStartsWithSession(entry, true));
  EXPECT_TRUE(StartsWithSession(entry));
}

TEST(DesktopExec, QuotedAndEscapedAsDesktopEntriesAre) {
  EXPECT_EQ(DesktopExecValue("/usr/bin/ondulor", {"--tray"}), "/usr/bin/ondulor --tray");
  // Escaped twice: a backslash goes before each special character, then every backslash is
  // doubled. So $ becomes \$ and then \\$, and a single backslash ends as four.
  EXPECT_EQ(DesktopExecValue("/a b/$x\"y`z\\w", {}), "\"/a b/\\\\$x\\\\\"y\\\\`z\\\\\\\\w\"");
  // A lone percent sign would start a field code in an Exec line, so it is doubled.
  EXPECT_EQ(DesktopExecValue("/100%/ondulor", {}), "/100%%/ondulor");
  // A path with a line break gives an empty value.
  EXPECT_EQ(DesktopExecValue("/a\nb", {}), "");
}

}  // namespace
