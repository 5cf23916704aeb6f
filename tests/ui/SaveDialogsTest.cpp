/*
 * Checks which path the chart, long view and calendar save dialogs propose when they open, and how
 * a save changes it. Ask opens a dialog through the window, answers it and returns the start path
 * it was given; an empty answer is a cancel, so a plain Ask only looks. The dialogs share one
 * folder, which the settings file carries over a restart as SaveFolder under [Files]. When that
 * folder is absent or unusable, they start in PicturesFolder().
 */
#include <QFile>

#include "SaveDialogsFixture.h"
#include "platform/PicturesFolder.h"

namespace {

// On 10 March 2000: the chart's day, the long view's 35 days around it, the calendar's year on.
const struct {
  SaveDialog dialog;
  // The long view's name covers 17 days on either side of 10 March: 22 to 29 February are 8 days,
  // 2000 being a leap year, and 1 to 27 March are 27, together 35.
  const char* name;
} kDialogs[] = {{SaveDialog::SaveChart, "Ondulor 2000-03-10.png"},
                {SaveDialog::LongView, "Ondulor 2000-02-22--2000-03-27.png"},
                {SaveDialog::Calendar, "Ondulor 2000-03-10--2001-03-09.ics"}};

TEST_F(SaveDialogsTest, FirstEachOpensInThePicturesFolderWithANameOfItsDays) {
  for (const auto& d : kDialogs)
    EXPECT_EQ(Ask(d.dialog), In(PicturesFolder(), d.name));
  EXPECT_FALSE(QFile::exists(SettingsPath())) << "a cancelled dialog keeps nothing";
}

TEST_F(SaveDialogsTest, AfterASaveEachOpensInItsFolderThisRunAndTheNext) {
  QTemporaryDir elsewhere;
  ASSERT_TRUE(elsewhere.isValid());
  Ask(SaveDialog::SaveChart, elsewhere.filePath("chart.png"));
  ASSERT_TRUE(QFile::exists(elsewhere.filePath("chart.png")));
  for (const auto& d : kDialogs)
    EXPECT_EQ(Ask(d.dialog), In(elsewhere.path(), d.name));
  Restart();
  for (const auto& d : kDialogs)
    EXPECT_EQ(Ask(d.dialog), In(elsewhere.path(), d.name)) << "after a restart";
  // Each dialog's save moves it for them all.
  ASSERT_TRUE(QDir(elsewhere.path()).mkdir("days"));
  const QString days = elsewhere.filePath("days");
  // The name has no extension. The answered dialog reports its first filter as the chosen type,
  // and the file must then appear as critical.ics.
  Ask(SaveDialog::Calendar, In(days, "critical"));
  ASSERT_TRUE(QFile::exists(In(days, "critical.ics")));
  EXPECT_EQ(Ask(SaveDialog::SaveChart), In(days, "Ondulor 2000-03-10.png"));
  EXPECT_TRUE(messages.empty());
}

TEST_F(SaveDialogsTest, AFailedSaveLeavesTheFolderWhereItWas) {
  QTemporaryDir elsewhere;
  ASSERT_TRUE(elsewhere.isValid());
  Ask(SaveDialog::SaveChart, elsewhere.filePath("chart.gif"));
  Ask(SaveDialog::SaveChart, elsewhere.filePath("gone/chart.png"));
  Ask(SaveDialog::LongView, elsewhere.filePath("view.gif"));
  Ask(SaveDialog::Calendar, elsewhere.filePath("gone/days.ics"));
  EXPECT_EQ(messages.size(), 4u);
  for (const auto& d : kDialogs)
    EXPECT_EQ(Ask(d.dialog), In(PicturesFolder(), d.name));
}

// A folder removed since, one that is no folder and one the settings file got by hand that is
// not a whole path: the pictures folder.
TEST_F(SaveDialogsTest, AFolderThatIsNoLongerThereGivesThePicturesFolder) {
  QTemporaryDir elsewhere;
  ASSERT_TRUE(elsewhere.isValid());
  ASSERT_TRUE(QDir(elsewhere.path()).mkdir("gone"));
  Ask(SaveDialog::SaveChart, elsewhere.filePath("gone/chart.png"));
  // Proves that the folder was really kept; otherwise the checks after its removal would pass
  // without testing anything.
  ASSERT_EQ(Ask(SaveDialog::SaveChart), elsewhere.filePath("gone/Ondulor 2000-03-10.png"));
  ASSERT_TRUE(QDir(elsewhere.filePath("gone")).removeRecursively());
  EXPECT_EQ(Ask(SaveDialog::SaveChart), In(PicturesFolder(), "Ondulor 2000-03-10.png"));
  // A plain file now takes the removed folder's name, so the path exists again but is no folder.
  QFile file(elsewhere.filePath("gone"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  EXPECT_EQ(Ask(SaveDialog::SaveChart), In(PicturesFolder(), "Ondulor 2000-03-10.png"));
  for (const char* kept : {"SaveFolder=relative", "SaveFolder=\"\"", "SaveFolder"}) {
    // The settings are overwritten after the old window closes and before the next is created, so
    // the new window starts from the line under test.
    window->close();
    QFile settings(SettingsPath());
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(QByteArray("[Files]\r\n") + kept + "\r\n");
    settings.close();
    window.reset();
    CreateWindow();
    EXPECT_EQ(Ask(SaveDialog::SaveChart), In(PicturesFolder(), "Ondulor 2000-03-10.png")) << kept;
  }
}

}  // namespace
