/*
 * Builds an iCalendar text of all-day events and writes it to a file. ICalendarText puts each
 * event's texts through EscapedText, then UTF-8, then FoldedLine; the order matters because the
 * length limit counts encoded octets, added backslashes included. WriteCalendar takes the finished
 * bytes and saves them as they are.
 */
#include "export/ICalendar.h"

#include <QDate>

#include "files/WholeFileWrite.h"
#include "model/TDateTime.h"

namespace {

constexpr qsizetype kMostLineOctets = 75;

QByteArray DateValue(int32_t day) {
  const std::optional<CalendarDate> date = DecodeDate(day);
  if (!date) return {};
  return QDate(date->Year, date->Month, date->Day).toString(QStringLiteral("yyyyMMdd")).toLatin1();
}

// In UTF-8 every octet of a character after its first has the form 10xxxxxx.
bool ContinuesCharacter(char octet) {
  return (static_cast<unsigned char>(octet) & 0xC0) == 0x80;
}

}  // namespace

QByteArray FoldedLine(const QByteArray& line) {
  QByteArray folded;
  qsizetype start = 0;
  qsizetype room = kMostLineOctets;
  // 200 ASCII octets are cut into 75, 74 and 51; with the leading blank the later lines hold 75
  // and 52.
  while (line.size() - start > room) {
    qsizetype end = start + room;
    // Steps back to the start of a character so that none is split; stopping at start + 1 keeps
    // the loop advancing even on malformed bytes.
    while (end > start + 1 && ContinuesCharacter(line[end]))
      --end;
    folded += line.mid(start, end - start) + "\r\n ";
    start = end;
    room = kMostLineOctets - 1;  // the space that begins a continuation counts
  }
  return folded + line.mid(start) + "\r\n";
}

QString EscapedText(const QString& text) {
  QString escaped;
  for (QChar c : text) {
    if (c == u'\\' || c == u';' || c == u',') {
      escaped += u'\\';
      escaped += c;
    } else if (c == u'\n') {
      // A line break becomes a backslash and an n, and a carriage return is dropped, so CR LF
      // yields one break.
      escaped += QStringLiteral("\\n");
    } else if (c != u'\r') {
      escaped += c;
    }
  }
  return escaped;
}

QByteArray ICalendarText(const std::vector<CalendarEvent>& events, const QDateTime& stamp) {
  const QByteArray stampValue =
      stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1();
  QByteArray text =
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Ondulor//Critical days//EN\r\n"
      "CALSCALE:GREGORIAN\r\n";
  for (const CalendarEvent& event : events) {
    text += "BEGIN:VEVENT\r\n";
    text += FoldedLine("UID:" + EscapedText(event.Uid).toUtf8());
    text += "DTSTAMP:" + stampValue + "\r\n";
    text += "DTSTART;VALUE=DATE:" + DateValue(event.Day) + "\r\n";
    // DTEND is exclusive: an event on 20240131 ends on 20240201.
    text += "DTEND;VALUE=DATE:" + DateValue(event.Day + 1) + "\r\n";
    text += FoldedLine("SUMMARY:" + EscapedText(event.Summary).toUtf8());
    // A critical day takes no time: the user's free time stays free.
    text += "TRANSP:TRANSPARENT\r\nEND:VEVENT\r\n";
  }
  return text + "END:VCALENDAR\r\n";
}

// An empty optional means success; otherwise it holds the reason for the failure.
std::optional<QString> WriteCalendar(const QByteArray& path, const QByteArray& text) {
  const WriteOutcome written = WriteWholeFile(path, text);
  if (written) return std::nullopt;
  return written.Reason();
}
