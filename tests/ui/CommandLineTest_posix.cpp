#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <utility>

#include "export/ChartExport.h"

#include "platform/TVersionInfoResource.h"

namespace {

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
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(name);
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(ONDULOR_PROGRAM, c.arguments);
  ASSERT_TRUE(program.waitForFinished(30000));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), c.exitCode);
  const QString output = QString::fromLocal8Bit(program.readAllStandardOutput());
  const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
  const QString expectedOutput =
      QString::fromUtf8(c.output).replace("%1", TVersionInfoResource().FileVersion());
  const QString expectedErrors = QString::fromUtf8(c.errors);
  EXPECT_EQ(output.left(expectedOutput.size()), expectedOutput);
  EXPECT_EQ(errors.left(expectedErrors.size()), expectedErrors);
  EXPECT_EQ(output.isEmpty(), *c.output == '\0');
  EXPECT_EQ(errors.isEmpty(), *c.errors == '\0');
}

INSTANTIATE_TEST_SUITE_P(
    Options, OnATerminalWithoutADisplay,
    testing::Values(TerminalCase{{"--version"}, 0, "Ondulor %1\n", ""},
                    TerminalCase{{"--help"}, 0, "Usage: ondulor [options]\n", ""},
                    TerminalCase{{"--bogus"}, 2, "", "ondulor: Unknown option 'bogus'.\nUsage:"},
                    TerminalCase{{}, 1, "", "Ondulor needs a desktop"}));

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
}

}  // namespace
