/*
 * Defines the options for critical days, checks them and carries the request out, as lines on the
 * terminal or as a calendar file. AddTo registers the options with the parser, and
 * ReadCriticalDays turns the parsed values into a request or an error without touching the
 * settings. RunCriticalDays later reads the settings, chooses the people, finds their days and
 * prints or writes them, depending on whether the request has a calendar path.
 */
#include "ui/CriticalDaysCommand.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QFileInfo>
#include <algorithm>

#include "export/ICalendar.h"
#include "files/FilePath.h"
#include "model/DateRange.h"
#include "platform/CalendarDay.h"
#include "platform/Clock.h"
#include "platform/OneLine.h"
#include "settings/SavedSettings.h"
#include "ui/CommandLine.h"
#include "ui/CriticalDaysText.h"

namespace {

// Gives back the exit code 1, so that a caller can report and return in one statement.
int Fail(const QString& reason) {
  return PrintAnswer({QStringLiteral("ondulor: ") + OneLine(reason) + '\n', 1});
}

// "2025-03-14<TAB>Anna Lindqvist<TAB>Physical Emotional"
// A tab in a name is written as an escape, so that every line keeps its three fields.
QString DayLines(const std::vector<PersonDay>& days, const CriticalDaysWords& words) {
  // Without any critical days the text stays empty: nothing is printed and the command still
  // succeeds.
  QString lines;
  for (const PersonDay& day : days) {
    lines += CalendarDay(day.Day.Day).toString(Qt::ISODate) + '\t' + OneLine(day.Who.Name) + '\t' +
             words.CycleNames(day.Day.Cycles).join(u' ') + '\n';
  }
  return lines;
}

}  // namespace

CriticalDaysOptions::CriticalDaysOptions()
    : CriticalDays(QStringLiteral("critical-days"),
                   QStringLiteral("Prints the critical days, one line each: the date, the person "
                                  "and the critical cycles.")),
      Days(QStringLiteral("days"),
           QStringLiteral("With --critical-days or --export FILE.ics: how many days from today "
                          "(365 by default). With --export of a chart: the long view of N days "
                          "(7 to 366) around the date instead of the fifteen-day chart; FILE may "
                          "then end in .svg or .pdf too."),
           QStringLiteral("N")),
      With(QStringLiteral("with"),
           QStringLiteral("With --critical-days or --export FILE.ics: the person of People of "
                          "that name rather than the birth date. With --days and a chart: a "
                          "second person from the saved people, drawn dashed."),
           QStringLiteral("NAME")),
      People(QStringLiteral("people"),
             QStringLiteral("With --critical-days or --export FILE.ics: everyone of People "
                            "besides the birth date.")) {}

void CriticalDaysOptions::AddTo(QCommandLineParser& parser) const {
  parser.addOptions({CriticalDays, Days, With, People});
}

// Tells whether an option that only refines a request was given; --critical-days itself does not
// count.
bool CriticalDaysOptions::AnyDetailSet(const QCommandLineParser& parser) const {
  return parser.isSet(Days) || parser.isSet(With) || parser.isSet(People);
}

bool IsCalendarFile(const QString& path) {
  // Only the part after the last dot counts, in either case: "days.2025.ICS" is a calendar.
  return QFileInfo(path).suffix().compare(QLatin1String("ics"), Qt::CaseInsensitive) == 0;
}

// Gives either a request with an empty error or an error without a request. The birth date has
// been checked by the caller; an empty one means the saved date.
CriticalDaysReading ReadCriticalDays(const QCommandLineParser& parser,
                                     const CriticalDaysOptions& options, const QString& exportPath,
                                     std::optional<TDateTime> birth) {
  CriticalDaysRequest request;
  request.CalendarPath = exportPath;
  request.BirthDate = birth;
  request.People = parser.isSet(options.People);
  if (parser.isSet(options.Days)) {
    bool number = false;
    const QString text = parser.value(options.Days);
    request.Days = text.toInt(&number);
    // Text that is no number gives 0 and leaves number false. Without --days the request keeps its
    // own default.
    if (!number || request.Days < 1 || request.Days > kMostExportDays)
      return {std::nullopt, QStringLiteral("--days: '%1' is no number of days from 1 to %2.")
                                .arg(text)
                                .arg(kMostExportDays)};
  }
  if (parser.isSet(options.With)) {
    // Trimmed before the test for emptiness, so a name of blanks alone counts as none.
    request.With = parser.value(options.With).trimmed();
    if (request.People || birth)
      return {std::nullopt,
              QStringLiteral("--with names one person: not with --people or --birth.")};
    if (request.With.isEmpty()) return {std::nullopt, QStringLiteral("--with: no name given.")};
  }
  return {request, {}};
}

int RunCriticalDays(const CriticalDaysRequest& request) {
  const auto today = static_cast<int32_t>(WholeDay(Now()));
  const SavedSettings saved = ReadSavedSettings(today);
  // Unlike a chart export, this stops even when --birth was given.
  if (!saved.TooLarge.isEmpty()) return RefuseTooLargeSettings(saved.TooLarge);
  const CriticalDaysWords words(EnglishCriticalDaysWords());
  const int32_t birthDay =
      request.BirthDate ? static_cast<int32_t>(*request.BirthDate) : saved.BirthDay;
  std::vector<Person> whom = BirthDateAndPeople(birthDay, saved.People, words.Me());
  if (!request.With.isEmpty()) {
    // The name has to match exactly, case included; of several people with the same name the first
    // is taken.
    const auto named = std::find_if(saved.People.begin(), saved.People.end(),
                                    [&](const Person& p) { return p.Name == request.With; });
    if (named == saved.People.end())
      return Fail(QStringLiteral("--with: no one named '%1' in People.").arg(request.With));
    whom = {*named};
  } else if (!request.People) {
    // Keeps only the first entry, which has to be the birth date's own, as BirthDateAndPeople puts
    // it ahead of the people.
    whom.resize(1);
  }
  // The event of the last day ends the day after it, which must still be a date.
  const int32_t lastDay =
      std::min<int64_t>(int64_t{today} + request.Days - 1, int64_t{kDateRange.Last} - 1);
  const std::vector<PersonDay> days = CriticalDaysOf(whom, today, lastDay);
  if (request.CalendarPath.isEmpty()) {
    return PrintAnswer({DayLines(days, words), 0});
  }
  const QByteArray calendar =
      ICalendarText(CriticalDayEvents(days, words), QDateTime::currentDateTimeUtc());
  // A value here is the reason for a failure; an empty result means the file was written.
  if (const std::optional<QString> reason =
          WriteCalendar(EncodePath(request.CalendarPath), calendar))
    return Fail(QStringLiteral("Cannot write \"%1\": %2").arg(request.CalendarPath, *reason));
  return 0;
}
