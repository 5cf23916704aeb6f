#include <gtest/gtest.h>
#include <QProcess>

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

}  // namespace
