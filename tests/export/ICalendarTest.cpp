/*
 * Checks the calendar export from single lines to the file: folding, escaping and writing.
 */
#include "export/ICalendar.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include "files/FilePath.h"

namespace {

// Keeps the '\r' of each line for the caller to check. Text without a final '\n' records a failure
// and loses its last piece.
QByteArrayList Lines(const QByteArray& text) {
  QByteArrayList lines = text.split('\n');
  EXPECT_TRUE(lines.takeLast().isEmpty());
  return lines;
}

TEST(CalendarLines, FoldedAt75OctetsNeverInsideACharacter) {
  // The limit counts octets: "SUMMARY:" takes 8, leaving 67 for two-octet characters, so the first
  // part must stop at 74.
  for (const QByteArray& line : {QByteArray(74, 'a'), QByteArray(75, 'a'), QByteArray(200, 'b'),
                                 "SUMMARY:" + QString(80, QChar(0x00C5)).toUtf8(),
                                 "X:" + QString(60, QChar(0x20AC)).toUtf8()}) {
    const QByteArray folded = FoldedLine(line);
    QByteArray unfolded;
    for (const QByteArray& part : Lines(folded)) {
      ASSERT_TRUE(part.endsWith('\r'));
      EXPECT_LE(part.size() - 1, 75);
      // Each part is whole UTF-8 text.
      EXPECT_EQ(QString::fromUtf8(part).toUtf8(), part);
      unfolded +=
          part.startsWith(' ') && !unfolded.isEmpty() ? part.mid(1).chopped(1) : part.chopped(1);
    }
    EXPECT_EQ(unfolded, line);
  }
  // Exactly 75 octets still fit, the line end not counted.
  EXPECT_EQ(FoldedLine(QByteArray(75, 'a')), QByteArray(75, 'a') + "\r\n");
}

TEST(CalendarLines, TextValuesEscaped) {
  EXPECT_EQ(EscapedText("a\\b;c,d\r\ne"), "a\\\\b\\;c\\,d\\ne");
}

TEST(Calendar, WrittenWholeOrAFailureWithItsReason) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath("days.ics");
  // An empty result means success.
  EXPECT_FALSE(WriteCalendar(EncodePath(path), "BEGIN:VCALENDAR\r\n"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "BEGIN:VCALENDAR\r\n");
  const std::optional<QString> failure =
      WriteCalendar(EncodePath(folder.filePath("none/days.ics")), "x");
  ASSERT_TRUE(failure);
  EXPECT_FALSE(failure->isEmpty());
}

}  // namespace
