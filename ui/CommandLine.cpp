/*
 * Turns the program's arguments into a CommandLine and carries out the chart exports it asks for.
 * ReadCommandLine checks the options in a fixed order and fills in an answer, an export, a
 * critical days request or the tray flag. Arguments that do not fit together are refused with the
 * help and kCommandLineMisuse, while a bad value in an export or critical days request gives one
 * line and status 1. RunExport later fills the gaps of an Export from the saved settings and
 * today's date, and PrintAnswer brings texts to the terminal and yields the exit code.
 */
#include "ui/CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "export/LongViewFiles.h"
#include "files/FilePath.h"
#include "files/RegularFile.h"
#include "model/DateRange.h"
#include "platform/Clock.h"
#include "platform/OneLine.h"
#include "platform/TVersionInfoResource.h"
#include "settings/SavedSettings.h"
#include "ui/LicenceNotice.h"

namespace {

// Options the window system's library takes for itself when the application starts; they pass
// through unnamed in the help. A session manager restarts the program with -session.
const char* const kWindowSystemValueOptions[] = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",  "qmljsdebugger",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session", "display",
    "style",           "stylesheet"};
// These take no value. Listed above instead, one of them would swallow the argument after it.
const char* const kWindowSystemFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Without these entries parse() would refuse an option such as -platform as unknown. Their values
// are not read here.
void AcceptWindowSystemOptions(QCommandLineParser& parser) {
  for (const char* name : kWindowSystemValueOptions) {
    // The value name is what makes the parser expect a value after the option.
    QCommandLineOption option(QString::fromLatin1(name), {}, QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : kWindowSystemFlags) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

// What Windows programs take for --help, on every system alike.
const QString kWindowsHelp = QStringLiteral("/?");

// The parser's own usage line names the running application, which does not exist yet.
QString HelpText(const QCommandLineParser& parser, const QString& program) {
  // Only the first line is replaced: the text is kept from its first line break on, break
  // included.
  QString text = parser.helpText();
  return QStringLiteral("Usage: %1 [options]").arg(program) + text.mid(text.indexOf('\n'));
}

// Holds references to the options that are locals of ReadCommandLine, so it must not outlive that
// call.
struct ExportOptions {
  const QCommandLineOption& path;
  const QCommandLineOption& birth;
  const QCommandLineOption& date;
  const QCommandLineOption& size;
  const QCommandLineOption& days;
  const QCommandLineOption& cycles;
  const QCommandLineOption& with;
};

// The long view's options: --days and what goes with it.
QString ReadLongViewOptions(const QCommandLineParser& parser, const ExportOptions& options,
                            CommandLine::Export& request) {
  // Gives the problem as a sentence, or an empty text. The request is filled in along the way, so
  // after a problem it may be half read and ReadExport drops it.
  if (!parser.isSet(options.days)) {
    if (parser.isSet(options.cycles) || parser.isSet(options.with))
      return QStringLiteral("--cycles and --with work only with --days.");
    return {};
  }
  // With --days the size means pixels and the names are no longer taken: "big" is refused here, as
  // "1920x1080" is without --days.
  if (parser.isSet(options.size)) {
    const QString size = parser.value(options.size);
    request.pictureSize = ParsePictureSize(size);
    if (!request.pictureSize)
      return QStringLiteral("--size: '%1' is not a picture size from %2x%3 to %4x%5.")
          .arg(OneLine(size))
          .arg(kSmallestPicture.width())
          .arg(kSmallestPicture.height())
          .arg(kLargestPicture.width())
          .arg(kLargestPicture.height());
  }
  const QString text = parser.value(options.days);
  bool number = false;
  // Text that is no integer, or too large for an int, leaves number false; both ends of the range
  // are allowed.
  const int days = text.toInt(&number);
  if (!number || days < kFewestLongViewDays || days > kMostLongViewDays)
    return QStringLiteral("--days: '%1' is no number from %2 to %3.")
        .arg(text)
        .arg(kFewestLongViewDays)
        .arg(kMostLongViewDays);
  request.days = days;
  if (parser.isSet(options.cycles)) {
    if (parser.value(options.cycles).compare(QLatin1String("all"), Qt::CaseInsensitive) != 0)
      return QStringLiteral("--cycles: '%1' is not all.").arg(parser.value(options.cycles));
    request.allCycles = true;
  }
  // Whether anyone has this name is found out in ExportLongView, once the settings have been read.
  if (parser.isSet(options.with)) request.with = parser.value(options.with);
  return {};
}

// Why the export cannot take a date, in one sentence; empty when it can.
QString DateProblem(const QString& text, const std::optional<TDateTime>& day) {
  // The missing date has to be ruled out first, as the range check reads the value.
  if (!day) return QStringLiteral("'%1' is not a date in the form YYYY-MM-DD.").arg(OneLine(text));
  if (InDateRange(*day)) return {};
  return QStringLiteral("'%1' is outside the dates the chart can show, %2 to %3.")
      .arg(OneLine(text), QString::fromLatin1(*IsoDate(kDateRange.First)),
           QString::fromLatin1(*IsoDate(kDateRange.Last)));
}

// A value the export cannot take ends the program as a file it cannot write does: one line and
// status 1.
void ReadExport(const QCommandLineParser& parser, const ExportOptions& options,
                const QString& program, CommandLine& commandLine) {
  CommandLine::Export request;
  request.path = EncodePath(parser.value(options.path));
  QString error;
  // Each option is paired with the field it fills. An option not given leaves its field empty, for
  // RunExport to fill in. Both dates are read even after a problem, but only the first problem is
  // kept: with both wrong, the message names --birth.
  for (const auto& [option, date] : {std::pair{&options.birth, &request.birthDate},
                                     std::pair{&options.date, &request.viewDate}}) {
    if (!parser.isSet(*option)) continue;
    const QString text = parser.value(*option);
    *date = ParseIsoDate(text);
    const QString problem = DateProblem(text, *date);
    if (!problem.isEmpty() && error.isEmpty())
      error = QStringLiteral("--%1: ").arg(option->names().first()) + problem;
  }
  // Without --days the size is one of the three names; with it, ReadLongViewOptions reads the
  // value as pixels.
  if (parser.isSet(options.size) && !parser.isSet(options.days)) {
    const QString text = parser.value(options.size);
    if (const std::optional<ChartSize> size = ParseChartSize(text)) {
      request.size = *size;
    } else if (error.isEmpty()) {
      error = QStringLiteral("--size: '%1' is not a size; use little, normal or big.")
                  .arg(OneLine(text));
    }
  }
  // The remaining checks run only while there is no error, so the line printed is about the first
  // problem found. The file's name comes last; it can be empty even though --export was given.
  if (error.isEmpty()) error = ReadLongViewOptions(parser, options, request);
  if (request.path.isEmpty() && error.isEmpty())
    error = QStringLiteral("--export needs the name of a file.");
  // Either the answer or the export is set, not both.
  if (!error.isEmpty()) {
    commandLine.answer = {program + QStringLiteral(": ") + error + '\n', 1};
    return;
  }
  commandLine.exportChart = request;
}

void ReadCriticalDaysRequest(const QCommandLineParser& parser, const CriticalDaysOptions& options,
                             const QCommandLineOption& exportTo, const QCommandLineOption& birth,
                             const QString& program, CommandLine& commandLine) {
  // An empty path later makes RunCriticalDays print the days instead of writing a calendar, so
  // --critical-days leaves it empty.
  const QString path = parser.isSet(options.CriticalDays) ? QString() : parser.value(exportTo);
  QString error;
  std::optional<TDateTime> birthDate;
  if (parser.isSet(options.CriticalDays) && parser.isSet(exportTo))
    error = QStringLiteral("--critical-days prints the days: not with --export.");
  // The date is read even after the clash above, but the earlier error stays the one reported.
  if (parser.isSet(birth)) {
    birthDate = ParseIsoDate(parser.value(birth));
    const QString problem = DateProblem(parser.value(birth), birthDate);
    if (!problem.isEmpty() && error.isEmpty()) error = QStringLiteral("--birth: ") + problem;
  }
  if (error.isEmpty()) {
    // Reached only with a usable or absent birth date, so the reading can take an empty one to
    // mean that --birth was not given.
    CriticalDaysReading reading = ReadCriticalDays(parser, options, path, birthDate);
    error = reading.Error;
    commandLine.criticalDays = reading.Request;
  }
  // A refusal leaves no request beside the answer.
  if (!error.isEmpty()) {
    commandLine.criticalDays.reset();
    commandLine.answer = {program + QStringLiteral(": ") + error + '\n', 1};
  }
}

}  // namespace

QStringList CommandLineArguments(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i)
    arguments << ArgumentText(argv[i]);
  return arguments;
}

// Fills in at most one of answer, exportChart and criticalDays. It reads no settings and writes
// nothing, so names of people and the target file are first tried when the request is run.
CommandLine ReadCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Draws a biorhythm chart: four cycles since a birth date and their\n"
                     "average, over fifteen days around a chosen date. Without options it\n"
                     "opens its window."));
  // Qt's single dash options are words (-platform), so ours read alike with one dash or two.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Displays this help and exits."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Displays the version and exits."));
  const QCommandLineOption exportTo(
      QStringLiteral("export"),
      QStringLiteral("Saves the chart to FILE without opening the window: a PNG picture or, "
                     "for a name ending in .csv, a table of its fifteen days."),
      QStringLiteral("FILE"));
  const QCommandLineOption birth(
      QStringLiteral("birth"),
      QStringLiteral(
          "With --export or --critical-days: the birth date (the saved one by default)."),
      QStringLiteral("YYYY-MM-DD"));
  const QCommandLineOption date(
      QStringLiteral("date"), QStringLiteral("With --export: the chart's date (today by default)."),
      QStringLiteral("YYYY-MM-DD"));
  const QCommandLineOption size(
      QStringLiteral("size"),
      QStringLiteral("With --export: little, normal (the default) or big; with --days the "
                     "picture's size in pixels, WIDTHxHEIGHT (1200x600 by default)."),
      QStringLiteral("SIZE"));
  const QCommandLineOption cycles(
      QStringLiteral("cycles"),
      QStringLiteral("With --days: 'all' adds the Aesthetic, Awareness and Spiritual cycles."),
      QStringLiteral("all"));
  const QCommandLineOption tray(
      QStringLiteral("tray"),
      QStringLiteral("Starts with the window hidden and the icon in the notification area."));
  parser.addOptions({help, version, exportTo, birth, date, size, cycles, tray});
  // --critical-days with --days, --with and --people; the long view's export shares the first two.
  const CriticalDaysOptions criticalDays;
  criticalDays.AddTo(parser);
  // The long view's export reads these same two options. They belong to criticalDays, which has to
  // live as long as the parser is asked about them.
  const QCommandLineOption& days = criticalDays.Days;
  const QCommandLineOption& with = criticalDays.With;
  AcceptWindowSystemOptions(parser);
  // Only the file name is shown in messages: "/usr/bin/ondulor" becomes "ondulor". An empty
  // argument list falls back to the fixed name.
  const QString program =
      arguments.isEmpty() ? QStringLiteral("ondulor") : QFileInfo(arguments.first()).fileName();

  CommandLine commandLine;
  // The error is one line whatever the arguments hold; the help follows it.
  const auto refuse = [&](const QString& error) {
    commandLine.answer = {
        program + QStringLiteral(": ") + OneLine(error) + '\n' + HelpText(parser, program),
        kCommandLineMisuse};
  };
  // The first branch that matches decides, so the order matters. An unknown option is refused even
  // beside --help, but --help and --version win over stray arguments and over options that do not
  // go together.
  if (!parser.parse(arguments)) {
    refuse(parser.errorText());
  } else if (parser.isSet(help) || parser.positionalArguments().contains(kWindowsHelp)) {
    // "/?" does not start with a dash, so the parser hands it over as a positional argument.
    commandLine.answer = {HelpText(parser, program), 0};
  } else if (parser.isSet(version)) {
    const QStringList lines =
        QStringList{QStringLiteral("Ondulor ") + TVersionInfoResource().FileVersion()} +
        LicenceNotice();
    commandLine.answer = {lines.join('\n') + '\n', 0};
  } else if (!parser.positionalArguments().isEmpty()) {
    refuse(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
  } else if (const bool calendar =
                 parser.isSet(criticalDays.CriticalDays) ||
                 (parser.isSet(exportTo) && IsCalendarFile(parser.value(exportTo)));
             calendar && (parser.isSet(date) || parser.isSet(size) || parser.isSet(cycles))) {
    // The variable calendar is declared in this branch's condition and stays in scope for the
    // branches after it. It holds for --critical-days and for an export to an .ics file, neither
    // of which draws a chart.
    refuse(QStringLiteral("--date, --size and --cycles go with the export of a chart."));
  } else if (calendar) {
    ReadCriticalDaysRequest(parser, criticalDays, exportTo, birth, program, commandLine);
  } else if (parser.isSet(criticalDays.People)) {
    // Calendar requests were dealt with above, so --people has nothing to act on here.
    refuse(QStringLiteral("--people goes with --critical-days or --export FILE.ics."));
  } else if (parser.isSet(exportTo)) {
    // What is left of --export is a chart; ReadExport tells the fifteen-day one from the long view
    // by --days.
    ReadExport(parser, {exportTo, birth, date, size, days, cycles, with}, program, commandLine);
  } else if (parser.isSet(birth) || parser.isSet(date) || parser.isSet(size)) {
    // From here on --export is absent, so options that only shape an export are refused rather
    // than silently ignored.
    refuse(QStringLiteral("--birth, --date and --size work only with --export."));
  } else if (parser.isSet(days) || parser.isSet(with) || parser.isSet(cycles)) {
    refuse(QStringLiteral("--days, --cycles and --with work only with --export."));
  } else {
    // Read only when nothing else is asked for; beside an export --tray has no effect.
    commandLine.tray = parser.isSet(tray);
  }
  return commandLine;
}

namespace {

// The long view as the command line asks for it; an empty text on success.
QString ExportLongView(const CommandLine::Export& request, TDateTime birth,
                       const std::vector<Person>& people, TDateTime today) {
  // The request must have its days set; RunExport calls this only then.
  LongViewScene scene;
  scene.BirthDate = birth;
  scene.ViewDate = request.viewDate.value_or(today);
  scene.Today = today;
  scene.Days = *request.days;
  scene.Curves = request.allCycles ? kAllCurves : kPrimaryCurves;
  for (const Person& person : people) {
    // The first saved person born on the birth date gives the chart its name; without one the name
    // stays empty.
    if (scene.Name.isEmpty() && person.BirthDay == static_cast<int64_t>(scene.BirthDate))
      scene.Name = person.Name;
    // Tested apart from the name above, so one person can be both. If several share the wanted
    // name, the last of them is drawn.
    if (request.with && person.Name == *request.with)
      scene.Second = SecondPerson{person.Name, TDateTime(person.BirthDay)};
  }
  if (request.with && !scene.Second)
    return QStringLiteral("--with: no one named \"%1\" among the saved people.").arg(*request.with);
  const std::optional<LongViewSaveFailure> failure = SaveLongView(
      request.path, scene, EnglishLongViewTexts(),
      request.pictureSize.value_or(kLongViewPictureSize), QStringLiteral("Birth Date"));
  return failure ? LongViewFailureText(*failure) : QString();
}

}  // namespace

// Prints nothing and gives 0 on success; otherwise one line on standard error and 1.
int RunExport(const CommandLine::Export& request) {
  const TDateTime today = WholeDay(Now());
  // The settings give a birth date the command line does not, and the long view its people.
  SavedSettings saved;
  // With a birth date on the command line and no long view, the settings are not read at all.
  if (!request.birthDate || request.days) {
    saved = ReadSavedSettings(today);
    // An unreadable file stops the export only if something in it is needed: the birth date, or
    // the person of --with. A long view with its own --birth is still drawn, just without a name.
    if (!saved.TooLarge.isEmpty() && (!request.birthDate || request.with))
      return RefuseTooLargeSettings(saved.TooLarge);
  }
  // The saved day is used only when the command line gives none, and then the settings were read
  // above.
  const TDateTime birth = request.birthDate ? *request.birthDate : TDateTime(saved.BirthDay);
  const QString failure =
      request.days
          ? ExportLongView(request, birth, saved.People, today)
          : ExportChart({request.path, birth, request.viewDate.value_or(today), request.size});
  if (failure.isEmpty()) return 0;
  return PrintAnswer({QStringLiteral("ondulor: ") + OneLine(failure) + '\n', 1});
}

// An answer that cannot be written is an error: a --help piped into a full disk must not look
// as if it had been read.
int RefuseTooLargeSettings(const QByteArray& path) {
  // The limit is in bytes; shifting by 20 bits divides by 1048576, so 67108864 would read as 64
  // MiB.
  const QString refusal =
      QStringLiteral("the settings file \"%1\" is larger than %2 MiB or never ends.")
          .arg(ArgumentText(path.constData()))
          .arg(kLargestFile >> 20);
  return PrintAnswer({QStringLiteral("ondulor: ") + OneLine(refusal) + '\n', 1});
}

int PrintAnswer(const CommandLine::Answer& answer) {
  std::FILE* stream = answer.exitCode == 0 ? stdout : stderr;
  // fputs may only fill a buffer. The flush forces the text out, so that a full disk shows up here
  // and not after the exit code has been chosen.
  const bool written = std::fputs(answer.text.toLocal8Bit().constData(), stream) >= 0 &&
                       std::fflush(stream) == 0 && !std::ferror(stream);
  // A failure on standard error has nowhere left to be reported, and its exit code already tells
  // of an error. Only lost standard output turns a 0 into 1.
  if (written || stream == stderr) return answer.exitCode;
  std::fprintf(stderr, "ondulor: cannot write to standard output: %s\n", std::strerror(errno));
  return 1;
}

std::optional<TDateTime> ParseIsoDate(QStringView text) {
  static const QRegularExpression kIso(QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})$"));
  const QRegularExpressionMatch match = kIso.match(text.toString());
  // The digits must be complete: "2024-1-5" is refused here, while "2024-02-30" has the right
  // shape and is left to EncodeDate.
  if (!match.hasMatch()) return std::nullopt;
  return EncodeDate(match.capturedView(1).toInt(), match.capturedView(2).toInt(),
                    match.capturedView(3).toInt());
}

std::optional<QSize> ParsePictureSize(QStringView text) {
  // At most five digits a side, so toInt cannot overflow.
  static const QRegularExpression kSize(QStringLiteral("^([0-9]{1,5})[xX]([0-9]{1,5})$"));
  const QRegularExpressionMatch match = kSize.match(text.toString());
  if (!match.hasMatch()) return std::nullopt;
  const QSize size(match.capturedView(1).toInt(), match.capturedView(2).toInt());
  // Each side is held to its own limits, both ends included: "320x200" fits, "319x200" is too
  // narrow however high it is.
  const bool fits =
      size.width() >= kSmallestPicture.width() && size.height() >= kSmallestPicture.height() &&
      size.width() <= kLargestPicture.width() && size.height() <= kLargestPicture.height();
  return fits ? std::optional<QSize>(size) : std::nullopt;
}

std::optional<ChartSize> ParseChartSize(QStringView text) {
  constexpr std::array<std::pair<const char*, ChartSize>, 3> kNames{
      {{"little", ChartSize::Little}, {"normal", ChartSize::Normal}, {"big", ChartSize::Big}}};
  for (const auto& [name, size] : kNames) {
    // The whole text must match, so "Big" is a size and "bigger" is not.
    if (text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return size;
  }
  return std::nullopt;
}
