#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <utility>

#include "export/ChartExport.h"

#include "platform/TVersionInfoResource.h"

namespace {

// An empty output or errors means that the stream must stay empty, not that its content is of no
// interest.
struct TerminalCase {
  QStringList arguments;
  int exitCode;
  const char* output;  // the start of standard output
  const char* errors;  // the start of standard error
};

class OnATerminalWithoutADisplay : public testing::TestWithParam<TerminalCase> {};

// The program itself, as a terminal user without a desktop starts it: its answers need none.
TEST_P(OnATerminalWithoutADisplay, AnswersAndEnds) {
  const TerminalCase& c = GetParam();
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // QT_QPA_PLATFORM goes too, since a value such as offscreen would let the program start without
  // a display and the case with no arguments would not end with its error.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(name);
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(ONDULOR_PROGRAM, c.arguments);
  ASSERT_TRUE(program.waitForFinished(30000));
  // Checked before the code, because exitCode means nothing after a crash.
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), c.exitCode);
  const QString output = QString::fromLocal8Bit(program.readAllStandardOutput());
  const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
  const QString expectedOutput =
      QString::fromUtf8(c.output).replace("%1", TVersionInfoResource().FileVersion());
  const QString expectedErrors = QString::fromUtf8(c.errors);
  // The output is cut to the length of the expected start. Output shorter than that is left whole
  // and so fails the comparison.
  EXPECT_EQ(output.left(expectedOutput.size()), expectedOutput);
  EXPECT_EQ(errors.left(expectedErrors.size()), expectedErrors);
  // An empty expected start matches any output, so emptiness is compared separately; *c.output is
  // '\0' just when the expected text is "".
  EXPECT_EQ(output.isEmpty(), *c.output == '\0');
  EXPECT_EQ(errors.isEmpty(), *c.errors == '\0');
}

INSTANTIATE_TEST_SUITE_P(
    Options, OnATerminalWithoutADisplay,
    testing::Values(TerminalCase{{"--version"}, 0, "Ondulor %1\nCopyright (C) ", ""},
                    TerminalCase{{"/?"}, 0, "Usage: ondulor [options]\n", ""},
                    TerminalCase{{"--help"}, 0, "Usage: ondulor [options]\n", ""},
                    TerminalCase{{"--bogus"}, 2, "", "ondulor: Unknown option 'bogus'.\nUsage:"},
                    TerminalCase{{}, 1, "", "Ondulor needs a desktop"}));

struct PlatformCase {
  QStringList environment;  // NAME=value, over an environment without a display
  const char* line;         // the one line on standard error
};

class WhenTheWindowSystemCannotStart : public testing::TestWithParam<PlatformCase> {};

// The window system's library would print several lines and abort: one line and status 1.
TEST_P(WhenTheWindowSystemCannotStart, SaysSoInOneLine) {
  QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(name);
  environment.insert("XDG_RUNTIME_DIR", runtime.path());
  for (const QString& variable : GetParam().environment)
    environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(ONDULOR_PROGRAM, {});
  ASSERT_TRUE(program.waitForFinished(30000));
  const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 1);
  EXPECT_EQ(errors, QString::fromUtf8(GetParam().line) + '\n');
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, WhenTheWindowSystemCannotStart,
    testing::Values(
        PlatformCase{{"QT_QPA_PLATFORM=nonsense"},
                     "Ondulor needs a desktop: Could not find the Qt platform plugin \"nonsense\" "
                     "in \"\"."},
        PlatformCase{{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=none"},
                     "Ondulor needs a desktop: Failed to create wl_display (No such file or "
                     "directory)."}));

// An answer lost on the way out is an error, as any other write that fails.
TEST(OnATerminalWithoutADisplay, FailsWhenTheAnswerCannotBeWritten) {
  QProcess program;
  program.setStandardOutputFile("/dev/full");
  program.start(ONDULOR_PROGRAM, {"--help"});
  ASSERT_TRUE(program.waitForFinished(30000));
  EXPECT_EQ(program.exitCode(), 1);
  const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
  EXPECT_EQ(errors, "ondulor: cannot write to standard output: No space left on device\n");
}

// The chart saved from a terminal: the program's own chart of day 18994, and no settings file left
// behind, neither beside the program nor in the user's folder.
TEST(ExportOnATerminalWithoutADisplay, SavesTheChartAndWritesNoSettings) {
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  const QString program = scratch.filePath("ondulor");
  ASSERT_TRUE(QFile::copy(ONDULOR_PROGRAM, program));
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(name);
  environment.insert("HOME", scratch.path());
  environment.insert("XDG_CONFIG_HOME", scratch.filePath("config"));
  auto run = [&](const QStringList& arguments) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(scratch.path());
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    return std::pair{process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError())};
  };
  const auto [saved, savedErrors] =
      run({"--export", "chart.png", "--birth", "1974-12-15", "--date", "2026-12-16"});
  EXPECT_EQ(saved, 0) << savedErrors.toStdString();
  const QImage chart(scratch.filePath("chart.png"));
  EXPECT_EQ(chart.size(), QSize(285, 150));
  EXPECT_EQ(chart.convertToFormat(QImage::Format_RGB32),
            ChartImage(ChartViewOf(ChartSize::Normal, 46372, 27378)));

  const auto [refused, refusedErrors] = run({"--export", "missing/folder/chart.png"});
  EXPECT_EQ(refused, 1);
  EXPECT_TRUE(refusedErrors.startsWith("ondulor: ")) << refusedErrors.toStdString();
  EXPECT_EQ(refusedErrors.count('\n'), 1) << "one line";

  EXPECT_FALSE(QFile::exists(scratch.filePath("ondulor.ini")));
  EXPECT_FALSE(QFile::exists(scratch.filePath("config/ondulor.ini")));

  // The saved birth date comes from the settings, at the nearest end of the date range when it
  // lies beyond, as the window shows it; a settings file too large to read is an error.
  QFile settings(scratch.filePath("ondulor.ini"));
  ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
  settings.write("[Options]\r\nLast BirthDate=-2000000\r\n");
  settings.close();
  const auto [clamped, clampedErrors] = run({"--export", "first.png", "--date", "1601-01-20"});
  EXPECT_EQ(clamped, 0) << clampedErrors.toStdString();
  EXPECT_EQ(QImage(scratch.filePath("first.png")).convertToFormat(QImage::Format_RGB32),
            ChartImage(ChartViewOf(ChartSize::Normal, -109186, -109205)));
  ASSERT_TRUE(settings.resize(qint64(100) << 30));
  const auto [tooLarge, tooLargeErrors] = run({"--export", "chart.png"});
  EXPECT_EQ(tooLarge, 1);
  EXPECT_EQ(tooLargeErrors, "ondulor: the settings file \"" + scratch.filePath("ondulor.ini") +
                                "\" is larger than 256 MiB or never ends.\n");
}

}  // namespace
