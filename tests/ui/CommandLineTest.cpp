/*
 * Checks how the program's arguments turn into one of three outcomes: an answer to print with its
 * exit code, a request to export a chart, or neither, which opens the window. Tables of cases feed
 * two parameterised tests, one for the general options and one for the export, and plain tests
 * cover the licence notice, the strict parsers and file names that are not valid text. The exit
 * codes keep the answers apart: 0 for help and version, 2 for a mistake in the command line, 1 for
 * an export that is asked for but refused.
 */
#include "ui/CommandLine.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/TVersionInfoResource.h"

namespace {

// In firstLine, %1 stands for the program's version. The line is not looked at when exitCode is
// -1.
struct ArgumentsCase {
  QStringList arguments;  // after the program's name
  int exitCode;           // -1: the window opens
  const char* firstLine;  // of the answer
};

class ReadingTheCommandLine : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(ReadingTheCommandLine, OpensTheWindowOrAnswersOnTheTerminal) {
  const ArgumentsCase& c = GetParam();
  // The list starts with the program's path, as argv does, so the cases hold only what follows it.
  const CommandLine commandLine =
      ReadCommandLine(QStringList{QStringLiteral("/usr/bin/ondulor")} + c.arguments);
  if (c.exitCode < 0) {
    EXPECT_FALSE(commandLine.answer);
    return;
  }
  ASSERT_TRUE(commandLine.answer);
  const QString& text = commandLine.answer->text;
  EXPECT_EQ(commandLine.answer->exitCode, c.exitCode);
  // Section 0 is the text before the first line break. The version is filled in from the resource,
  // so a new one needs no change in the table; a line without %1 is compared as it stands.
  EXPECT_EQ(text.section('\n', 0, 0),
            QString::fromUtf8(c.firstLine).replace("%1", TVersionInfoResource().FileVersion()));
  EXPECT_TRUE(text.endsWith('\n'));
  // A mistake prints its error line and then the usage, so it must list the options just as the
  // help does. For --version the code is 0 and the text starts with "Ondulor", so this part is
  // skipped.
  if (c.exitCode != 0 || text.startsWith("Usage:")) {
    EXPECT_TRUE(text.contains("Usage: ondulor [options]\n"));
    EXPECT_TRUE(text.contains("-v, --version"));
    EXPECT_TRUE(text.contains("-h, --help"));
    EXPECT_FALSE(text.contains("session")) << "the window system's options stay out of the help";
  }
}

// An unknown option wins over a request for help, even when the help comes first: "/?" with
// "--bogus" ends with 2, not 0. A line break inside an option's name is shown as a backslash and
// n, which keeps the error on one line.
INSTANTIATE_TEST_SUITE_P(
    OursAndMistakes, ReadingTheCommandLine,
    testing::Values(ArgumentsCase{{}, -1, ""},
                    ArgumentsCase{{"--help"}, 0, "Usage: ondulor [options]"},
                    ArgumentsCase{{"-h"}, 0, "Usage: ondulor [options]"},
                    ArgumentsCase{{"/?"}, 0, "Usage: ondulor [options]"},
                    ArgumentsCase{{"--tray", "/?"}, 0, "Usage: ondulor [options]"},
                    ArgumentsCase{{"/?", "--bogus"}, 2, "ondulor: Unknown option 'bogus'."},
                    ArgumentsCase{{"--version"}, 0, "Ondulor %1"},
                    ArgumentsCase{{"-v"}, 0, "Ondulor %1"},
                    ArgumentsCase{{"--bogus"}, 2, "ondulor: Unknown option 'bogus'."},
                    ArgumentsCase{{"--bo\ngus"}, 2, "ondulor: Unknown option 'bo\\ngus'."},
                    ArgumentsCase{{"-x"}, 2, "ondulor: Unknown option 'x'."},
                    ArgumentsCase{{"--help", "--bogus"}, 2, "ondulor: Unknown option 'bogus'."},
                    ArgumentsCase{{"chart.png"}, 2, "ondulor: Unexpected argument 'chart.png'."}));

// The version, then who holds the copyright, the licence and that there is no warranty.
TEST(TheVersion, EndsWithTheLicenceNotice) {
  const CommandLine commandLine = ReadCommandLine({QStringLiteral("ondulor"), "--version"});
  ASSERT_TRUE(commandLine.answer);
  // The text ends with a line break, so the split leaves an empty seventh element after the six
  // lines.
  const QStringList lines = commandLine.answer->text.split('\n');
  ASSERT_EQ(lines.size(), 7) << "six lines, each ended";
  EXPECT_EQ(lines[0], "Ondulor " + TVersionInfoResource().FileVersion());
  EXPECT_TRUE(lines[1].startsWith("Copyright (C) 2026-2027 The Ondulor developers."));
  EXPECT_TRUE(lines[1].endsWith("Licence: GPL-3.0-or-later"));
  EXPECT_EQ(lines[2], "GNU General Public License, version 3 or any later version:");
  EXPECT_EQ(lines[3], "https://www.gnu.org/licenses/");
  // lines[4] is held only to the width check below.
  EXPECT_EQ(lines[5], "There is NO WARRANTY, to the extent permitted by law.");
  EXPECT_TRUE(lines[6].isEmpty());
  for (const QString& line : lines)
    EXPECT_LT(line.size(), 80) << "fits a terminal: " << line.toStdString();
}

struct ExportCase {
  QStringList arguments;  // after the program's name
  // Empty means that the arguments must be refused, and only then is error compared.
  std::optional<CommandLine::Export> request;
  const char* error;  // the one line of a value the export cannot take
};

class ReadingAnExport : public testing::TestWithParam<ExportCase> {};

TEST_P(ReadingAnExport, TakesItsValuesOrRefusesThemInOneLine) {
  const ExportCase& c = GetParam();
  const CommandLine commandLine =
      ReadCommandLine(QStringList{QStringLiteral("/usr/bin/ondulor")} + c.arguments);
  if (!c.request) {
    // A refusal is one line with no usage after it, and its exit code is 1 where an unknown option
    // gets 2. The text is compared whole, so anything added after the line fails.
    EXPECT_FALSE(commandLine.exportChart);
    ASSERT_TRUE(commandLine.answer);
    EXPECT_EQ(commandLine.answer->exitCode, 1);
    EXPECT_EQ(commandLine.answer->text, QString::fromUtf8(c.error) + '\n');
    return;
  }
  // An answer and an export exclude each other: a request that was taken has nothing to print
  // here.
  EXPECT_FALSE(commandLine.answer);
  ASSERT_TRUE(commandLine.exportChart);
  // Compared field by field, so that a failure names the one that differs.
  EXPECT_EQ(commandLine.exportChart->path, c.request->path);
  EXPECT_EQ(commandLine.exportChart->birthDate, c.request->birthDate);
  EXPECT_EQ(commandLine.exportChart->viewDate, c.request->viewDate);
  EXPECT_EQ(commandLine.exportChart->size, c.request->size);
  EXPECT_EQ(commandLine.exportChart->days, c.request->days);
  EXPECT_EQ(commandLine.exportChart->allCycles, c.request->allCycles);
  EXPECT_EQ(commandLine.exportChart->with, c.request->with);
  EXPECT_EQ(commandLine.exportChart->pictureSize, c.request->pictureSize);
}

// In an expected Export, {} stands for an option the arguments leave out. Words and the x of a
// picture size are taken in either case: BIG, ALL, 1920X1080. What --size accepts depends on
// --days: "big" is good without it and refused with it, while the chart size stays Normal when
// pixels are given. The range of --days includes its end, so 366 passes and 6 is refused. Control
// characters in a bad value are escaped in the error, which keeps it on one line and out of the
// terminal's control.
INSTANTIATE_TEST_SUITE_P(
    Export, ReadingAnExport,
    testing::Values(
        ExportCase{{"--export", "x.png"},
                   CommandLine::Export{"x.png", {}, {}, ChartSize::Normal, {}, false, {}, {}},
                   ""},
        ExportCase{
            {"--export", "d.csv", "--birth", "1974-12-15", "--date", "2026-12-16", "--size", "BIG"},
            CommandLine::Export{"d.csv", 27378, 46372, ChartSize::Big, {}, false, {}, {}},
            ""},
        ExportCase{{"--export", "y.svg", "--days", "366", "--cycles", "ALL", "--with", "Anna"},
                   CommandLine::Export{"y.svg", {}, {}, ChartSize::Normal, 366, true, "Anna", {}},
                   ""},
        // With --days, --size is the picture's size in pixels.
        ExportCase{{"--export", "y.png", "--days", "60", "--size", "1920X1080"},
                   CommandLine::Export{
                       "y.png", {}, {}, ChartSize::Normal, 60, false, {}, QSize(1920, 1080)},
                   ""},
        ExportCase{{"--export", "y.png", "--days", "60", "--size", "big"},
                   {},
                   "ondulor: --size: 'big' is not a picture size from 320x200 to 4096x4096."},
        ExportCase{{"--export", "y.png", "--days", "60", "--size", "5000x400"},
                   {},
                   "ondulor: --size: '5000x400' is not a picture size from 320x200 to 4096x4096."},
        ExportCase{{"--export", "y.svg", "--days", "6"},
                   {},
                   "ondulor: --days: '6' is no number from 7 to 366."},
        ExportCase{{"--export", "y.svg", "--days", "40", "--cycles", "some"},
                   {},
                   "ondulor: --cycles: 'some' is not all."},
        ExportCase{{"--export", "y.svg", "--with", "Anna"},
                   {},
                   "ondulor: --cycles and --with work only with --days."},
        ExportCase{{"--export", "x.png", "--birth", "1974-13-15"},
                   {},
                   "ondulor: --birth: '1974-13-15' is not a date in the form YYYY-MM-DD."},
        ExportCase{{"--export", "x.png", "--date", "16/12/2026"},
                   {},
                   "ondulor: --date: '16/12/2026' is not a date in the form YYYY-MM-DD."},
        ExportCase{{"--export", "x.png", "--date", "1600-12-31"},
                   {},
                   "ondulor: --date: '1600-12-31' is outside the dates the chart can show, "
                   "1601-01-01 to 9999-12-31."},
        ExportCase{{"--export", "x.png", "--size", "huge"},
                   {},
                   "ondulor: --size: 'huge' is not a size; use little, normal or big."},
        ExportCase{{"--export", "x.png", "--size", "big\nsmall\x1b[2J\u202e"},
                   {},
                   "ondulor: --size: 'big\\nsmall\\x1b[2J\\u202e' is not a size; use little, "
                   "normal or big."},
        ExportCase{{"--export", ""}, {}, "ondulor: --export needs the name of a file."}));

TEST(ExportArguments, DatesAndSizesAreReadStrictly) {
  // Days count from 30 December 1899 as day 0, and earlier ones are negative. 1 January 1970 is
  // day 25569; four years with one leap day add 1461, and 348 more days reach 15 December 1974:
  // 27378.
  EXPECT_EQ(ParseIsoDate(u"1974-12-15"), 27378);
  EXPECT_EQ(ParseIsoDate(u"1601-01-01"), -109205);
  EXPECT_EQ(ParseIsoDate(u"9999-12-31"), 2958465);
  // The form only: whether the chart can show the day is asked apart.
  EXPECT_EQ(ParseIsoDate(u"1600-12-31"), EncodeDate(1600, 12, 31));
  // Each breaks one rule: a day that does not exist, a month of one digit, a trailing space,
  // another order and separator, nothing at all, full-width digits, and a leading sign. A lenient
  // number parser could let several of these through.
  for (const char16_t* bad : {u"2026-02-30", u"2026-2-16", u"2026-12-16 ", u"16/12/2026", u"",
                              u"２０２６-12-16", u"+2026-12-16"}) {
    EXPECT_EQ(ParseIsoDate(bad), std::nullopt) << QString::fromUtf16(bad).toStdString();
  }
  // Letter case does not matter for the three words, and any other text, the empty one included,
  // gives no size instead of a default.
  EXPECT_EQ(ParseChartSize(u"little"), ChartSize::Little);
  EXPECT_EQ(ParseChartSize(u"Normal"), ChartSize::Normal);
  EXPECT_EQ(ParseChartSize(u"BIG"), ChartSize::Big);
  EXPECT_EQ(ParseChartSize(u"huge"), std::nullopt);
  EXPECT_EQ(ParseChartSize(u""), std::nullopt);
}

// The name of the file to write reaches it as the bytes the system gave, valid text or not.
TEST(ReadingAnExportPath, KeepsTheBytesOfTheName) {
#ifdef Q_OS_WIN
  GTEST_SKIP() << "Windows gives the program its arguments as UTF-16 text, not bytes";
#endif
  // The byte ff occurs nowhere in UTF-8, the second name is valid, and the third has an overlong
  // form and an encoded surrogate, both invalid. Decoding to text and back would replace the
  // invalid bytes, so the names match only if the bytes themselves are carried through.
  for (const QByteArray& name : {QByteArray("bad\xff.png"), QByteArray("\xc3\xa5sa.csv"),
                                 QByteArray("over\xc0\xaflong\xed\xa0\x80.png")}) {
    // argv points to writable characters, hence the arrays and the copy of the constant name. They
    // must outlive the call that reads argv.
    char program[] = "ondulor", option[] = "--export";
    QByteArray value = name;
    char* argv[] = {program, option, value.data()};
    // Goes through CommandLineArguments, unlike the tests above, because the raw bytes exist only
    // in argv; a list written as QString would already be text.
    const CommandLine commandLine = ReadCommandLine(CommandLineArguments(3, argv));
    ASSERT_TRUE(commandLine.exportChart);
    EXPECT_EQ(commandLine.exportChart->path, name);
  }
}

// Without --export its values are a mistake of the command line.
INSTANTIATE_TEST_SUITE_P(ExportValuesAlone, ReadingTheCommandLine,
                         testing::Values(ArgumentsCase{
                             {"--birth", "1974-12-15"},
                             2,
                             "ondulor: --birth, --date and --size work only with --export."}));

// What the window system's library takes from the command line itself still reaches it, as a
// session manager that restarts the program needs.
INSTANTIATE_TEST_SUITE_P(
    WindowSystem, ReadingTheCommandLine,
    testing::Values(ArgumentsCase{{"-session", "1a2b"}, -1, ""},
                    ArgumentsCase{{"-platform", "xcb", "-reverse"}, -1, ""},
                    ArgumentsCase{{"--style=fusion"}, -1, ""},
                    ArgumentsCase{{"-platform"}, 2, "ondulor: Missing value after '-platform'."}));

}  // namespace
