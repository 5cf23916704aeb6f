#include "platform/TextFileViewer.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <utility>
#include <vector>

#include "support/ScopedSeam.h"

namespace {

// Notepad is the system folder's own, there on every Windows, and the notes' name is one
// argument however many spaces and letters outside ASCII it has.
TEST(ShowingTheNotes, StartsTheSystemFoldersNotepadOnTheWholeName) {
  const QString notepad = NotepadPath();
  EXPECT_TRUE(QFileInfo(notepad).isFile()) << notepad.toStdString();
  EXPECT_TRUE(notepad.endsWith(QStringLiteral("\\system32\\notepad.exe"), Qt::CaseInsensitive))
      << notepad.toStdString();

  std::vector<std::pair<QString, QString>> started;
  const ScopedSeam<ProgramStart> start(SetProgramStart,
                                       [&](const QString& program, const QString& line) {
                                         started.emplace_back(program, line);
                                         return true;
                                       });
  EXPECT_TRUE(ShowTextFile(QStringLiteral("C:/Program Files/Ondulor é/whatsnew.txt").toUtf8()));
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].first, notepad);
  EXPECT_EQ(started[0].second,
            u'"' + notepad + QStringLiteral("\" \"C:\\Program Files\\Ondulor é\\whatsnew.txt\""));
}

}  // namespace
