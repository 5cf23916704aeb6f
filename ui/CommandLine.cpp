#include "ui/CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <cstdio>

#include "platform/TVersionInfoResource.h"

namespace {

// Options the window system's library takes for itself when the application starts; they pass
// through unnamed in the help. A session manager restarts the program with -session.
const char* const kWindowSystemValueOptions[] = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",  "qmljsdebugger",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session", "display",
    "style",           "stylesheet"};
const char* const kWindowSystemFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

void AcceptWindowSystemOptions(QCommandLineParser& parser) {
  for (const char* name : kWindowSystemValueOptions) {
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

// The parser's own usage line names the running application, which does not exist yet.
QString HelpText(const QCommandLineParser& parser, const QString& program) {
  QString text = parser.helpText();
  return QStringLiteral("Usage: %1 [options]").arg(program) + text.mid(text.indexOf('\n'));
}

}  // namespace

QStringList CommandLineArguments(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i)
    arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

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
  parser.addOptions({help, version});
  AcceptWindowSystemOptions(parser);
  const QString program =
      arguments.isEmpty() ? QStringLiteral("ondulor") : QFileInfo(arguments.first()).fileName();

  CommandLine commandLine;
  const auto refuse = [&](const QString& error) {
    commandLine.answer = {program + QStringLiteral(": ") + error + '\n' + HelpText(parser, program),
                          kCommandLineMisuse};
  };
  if (!parser.parse(arguments)) {
    refuse(parser.errorText());
  } else if (parser.isSet(help)) {
    commandLine.answer = {HelpText(parser, program), 0};
  } else if (parser.isSet(version)) {
    commandLine.answer = {QStringLiteral("Ondulor ") + TVersionInfoResource().FileVersion() + '\n',
                          0};
  } else if (!parser.positionalArguments().isEmpty()) {
    refuse(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
  }
  return commandLine;
}

int PrintAnswer(const CommandLine::Answer& answer) {
  std::FILE* stream = answer.exitCode == 0 ? stdout : stderr;
  std::fputs(answer.text.toLocal8Bit().constData(), stream);
  std::fflush(stream);
  return answer.exitCode;
}
