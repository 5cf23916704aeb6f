#pragma once

// Critical days as an iCalendar file (RFC 5545) that a calendar program imports: one all-day
// event per person and critical day.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

#include "ui/CriticalDaysText.h"

struct CalendarEvent {
  int32_t Day = 0;
  QString Summary;
  QString Uid;
};

// The same for the same person, day and cycles at every export, so that a calendar that
// imports the file again updates its events rather than adding them twice.
QString CriticalDayUid(const QString& name, const CriticalDay& day);

std::vector<CalendarEvent> CriticalDayEvents(const std::vector<PersonDay>& days,
                                             const CriticalDaysWords& words);

// The calendar: UTF-8, lines ended by CR LF and folded at 75 octets, never inside a character;
// each event stamped with `stamp`.
QByteArray ICalendarText(const std::vector<CalendarEvent>& events, const QDateTime& stamp);

// A content line folded at 75 octets and ended with CR LF.
QByteArray FoldedLine(const QByteArray& line);

// A TEXT value with its backslashes, semicolons, commas and line breaks escaped.
QString EscapedText(const QString& text);

// Writes the file whole or not at all; nothing on success, else the system's reason.
std::optional<QString> WriteCalendar(const QString& path, const QByteArray& text);
