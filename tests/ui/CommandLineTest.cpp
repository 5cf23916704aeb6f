#include "ui/CommandLine.h"

#include <gtest/gtest.h>

#include "platform/TVersionInfoResource.h"

namespace {

struct ArgumentsCase {
  QStringList arguments;  // after the program's name
  int exitCode;           // -1: the window opens
  const char* firstLine;  // of the answer
};

class ReadingTheCommandLine : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(ReadingTheCommandLine, OpensTheWindowOrAnswersOnTheTerminal) {
  const ArgumentsCase& c = GetParam();
  const CommandLine commandLine =
      ReadCommandLine(QStringList{QStringLiteral("/usr/bin/ondulor")} + c.arguments);
  if (c.exitCode < 0) {
    EXPECT_FALSE(commandLine.answer);
    return;
  }
  ASSERT_TRUE(commandLine.answer);
  const QString& text = commandLine.answer->text;
  EXPECT_EQ(commandLine.answer->exitCode, c.exitCode);
  EXPECT_EQ(text.section('\n', 0, 0),
            QString::fromUtf8(c.firstLine).replace("%1", TVersionInfoResource().FileVersion()));
  EXPECT_TRUE(text.endsWith('\n'));
  if (c.exitCode != 0 || text.startsWith("Usage:")) {
    EXPECT_TRUE(text.contains("Usage: ondulor [options]\n"));
    EXPECT_TRUE(text.contains("-v, --version"));
    EXPECT_TRUE(text.contains("-h, --help"));
    EXPECT_FALSE(text.contains("session")) << "the window system's options stay out of the help";
  }
}

INSTANTIATE_TEST_SUITE_P(
    OursAndMistakes, ReadingTheCommandLine,
    testing::Values(ArgumentsCase{{}, -1, ""},
                    ArgumentsCase{{"--help"}, 0, "Usage: ondulor [options]"},
                    ArgumentsCase{{"-h"}, 0, "Usage: ondulor [options]"},
                    ArgumentsCase{{"--version"}, 0, "Ondulor %1"},
                    ArgumentsCase{{"-v"}, 0, "Ondulor %1"},
                    ArgumentsCase{{"--bogus"}, 2, "ondulor: Unknown option 'bogus'."},
                    ArgumentsCase{{"-x"}, 2, "ondulor: Unknown option 'x'."},
                    ArgumentsCase{{"--help", "--bogus"}, 2, "ondulor: Unknown option 'bogus'."},
                    ArgumentsCase{{"chart.png"}, 2, "ondulor: Unexpected argument 'chart.png'."}));

// What the window system's library takes from the command line itself still reaches it, as a
// session manager that restarts the program needs.
INSTANTIATE_TEST_SUITE_P(
    WindowSystem, ReadingTheCommandLine,
    testing::Values(ArgumentsCase{{"-session", "1a2b"}, -1, ""},
                    ArgumentsCase{{"-platform", "xcb", "-reverse"}, -1, ""},
                    ArgumentsCase{{"--style=fusion"}, -1, ""},
                    ArgumentsCase{{"-platform"}, 2, "ondulor: Missing value after '-platform'."}));

}  // namespace
