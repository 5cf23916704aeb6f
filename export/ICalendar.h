#pragma once

// Days as an iCalendar file (RFC 5545) that a calendar program imports: one all-day event each.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

struct CalendarEvent {
  int32_t Day = 0;  // day number
  QString Summary;
  QString Uid;  // the same at every export, so that a calendar updates rather than adds it twice
};

// The calendar: UTF-8, lines ended by CR LF and folded at 75 octets, never inside a character;
// each event stamped with `stamp`.
QByteArray ICalendarText(const std::vector<CalendarEvent>& events, const QDateTime& stamp);

// A content line folded at 75 octets and ended with CR LF.
QByteArray FoldedLine(const QByteArray& line);

// A TEXT value with its backslashes, semicolons, commas and line breaks escaped.
QString EscapedText(const QString& text);

// Writes the file at path (the file system's bytes) whole or not at all; nothing on success,
// else why not, in one line.
std::optional<QString> WriteCalendar(const QByteArray& path, const QByteArray& text);
