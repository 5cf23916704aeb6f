/*
 * Turns the reminder settings into section text and back. Reading starts from the struct's
 * defaults and replaces those for which the text gives a usable value; writing edits the text key
 * by key and gathers whether any edit changed it. LastDay is read with the rest but written by a
 * function of its own, so storing the user's choices leaves the last reminded day alone.
 */
#include "settings/RemindersSection.h"

#include <QByteArray>

#include "settings/IniText.h"

namespace {

constexpr QByteArrayView kEnabledKey = "Enabled";
constexpr QByteArrayView kDaysAheadKey = "DaysAhead";
constexpr QByteArrayView kTimeKey = "Time";
constexpr QByteArrayView kOnlyKey = "Only";
constexpr QByteArrayView kOnlyMultiple = "double";
constexpr QByteArrayView kExcludeKey = "Exclude";
constexpr QByteArrayView kMeKey = "Me";
constexpr QByteArrayView kLastDayKey = "LastDay";

bool RemoveKey(IniFileText& file, QByteArrayView key) {
  const std::optional<LineRange> line = IniKeyLine(file.text, kRemindersSection, key);
  if (!line) return false;
  file.text.remove(line->first, line->second - line->first);
  return true;
}

}  // namespace

// Backslashes are doubled first; in the other order, the one added before a semicolon would be
// doubled too, and the name would split there. "A;B" is written as "A\;B".
QString JoinNames(const QStringList& names) {
  QStringList escaped;
  for (QString name : names)
    escaped << name.replace(u'\\', QStringLiteral("\\\\")).replace(u';', QStringLiteral("\\;"));
  return escaped.join(u';');
}

// A backslash makes the next character literal, and one at the very end stands for itself. Blank
// pieces are dropped, so "A;;B" gives two names.
QStringList SplitNames(const QString& value) {
  QStringList names;
  QString name;
  const auto keep = [&] {
    if (!name.trimmed().isEmpty()) names << name.trimmed();
    name.clear();
  };
  for (qsizetype i = 0; i < value.size(); ++i) {
    if (value[i] == u'\\' && i + 1 < value.size()) {
      name += value[++i];
    } else if (value[i] == u';') {
      keep();
    } else {
      name += value[i];
    }
  }
  keep();
  return names;
}

std::optional<int> ParseTimeOfDay(QStringView text) {
  if (text.size() != 5 || text[2] != u':') return std::nullopt;
  // Digits are checked one by one because toInt would also take a sign, as in "+9:30".
  for (qsizetype i : {0, 1, 3, 4})
    if (text[i] < u'0' || text[i] > u'9') return std::nullopt;
  const int hours = text.first(2).toInt();
  const int minutes = text.sliced(3).toInt();
  if (hours > 23 || minutes > 59) return std::nullopt;
  return hours * 60 + minutes;
}

QString TimeOfDayText(int minutes) {
  return QStringLiteral("%1:%2")
      .arg(minutes / 60, 2, 10, QLatin1Char('0'))
      .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

ReminderSettings IniReadReminders(const IniFileText& file) {
  ReminderSettings settings;
  const QByteArray& text = file.text;
  settings.Enabled = IniReadInteger(text, kRemindersSection, kEnabledKey, 0) == 1;
  const int32_t days = IniReadInteger(text, kRemindersSection, kDaysAheadKey, settings.DaysAhead);
  // A number out of range leaves the default: 9 gives 1, not the nearest end, 7.
  if (days >= 0 && days <= kMostDaysAhead) settings.DaysAhead = days;
  if (const std::optional<QString> time = IniReadText(file, kRemindersSection, kTimeKey))
    settings.Minutes = ParseTimeOfDay(*time).value_or(settings.Minutes);
  if (const std::optional<QString> only = IniReadText(file, kRemindersSection, kOnlyKey))
    settings.OnlyMultiple = only->compare(QLatin1String(kOnlyMultiple), Qt::CaseInsensitive) == 0;
  if (const std::optional<QString> exclude = IniReadText(file, kRemindersSection, kExcludeKey))
    settings.Exclude = SplitNames(*exclude);
  settings.RemindMe = IniReadInteger(text, kRemindersSection, kMeKey, 1) != 0;
  if (const std::optional<QByteArray> last = IniReadValue(text, kRemindersSection, kLastDayKey))
    settings.LastDay = IniParseInteger(*last);
  return settings;
}

bool IniSetReminders(IniFileText& file, const ReminderSettings& settings) {
  QByteArray& text = file.text;
  // The |= used from here on evaluates its right side even when changed is already true, so later
  // keys are still written; || would skip them.
  bool changed = IniSetValue(text, kRemindersSection, kEnabledKey, settings.Enabled ? "1" : "0");
  changed |=
      IniSetValue(text, kRemindersSection, kDaysAheadKey, QByteArray::number(settings.DaysAhead));
  changed |= IniSetText(file, kRemindersSection, kTimeKey, TimeOfDayText(settings.Minutes));
  if (settings.OnlyMultiple)
    changed |= IniSetValue(text, kRemindersSection, kOnlyKey, kOnlyMultiple);
  else
    changed |= RemoveKey(file, kOnlyKey);
  changed |= IniSetText(file, kRemindersSection, kExcludeKey, JoinNames(settings.Exclude));
  // The default, true, is stored as no key at all, which IniReadReminders reads back as 1.
  if (settings.RemindMe)
    changed |= RemoveKey(file, kMeKey);
  else
    changed |= IniSetValue(text, kRemindersSection, kMeKey, "0");
  return changed;
}

bool IniSetLastReminded(IniFileText& file, int32_t day) {
  return IniSetValue(file.text, kRemindersSection, kLastDayKey, QByteArray::number(day));
}
