/*
 * Checks the reading and writing of INI text held in byte arrays, in three tables of cases.
 * IniParseInteger turns a value into a 32-bit number or nothing, IniReadValue finds a key's value
 * in a section, and IniSetValue changes the text in place. Reading and writing both use the key
 * Lang in the section Options, so the cases differ only in the text around it.
 */
#include "settings/IniText.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace {

// A literal with every byte of it, NULs included.
template <size_t N>
QByteArray Bytes(const char (&text)[N]) {
  // The length is given because a bare pointer would be read only up to the first NUL. One less
  // than N leaves out the NUL that ends the literal.
  return QByteArray(text, N - 1);
}

struct NumberCase {
  const char* text;
  // Empty when the text is no number or does not fit.
  std::optional<int32_t> value;
};

std::ostream& operator<<(std::ostream& out, const NumberCase& c) {
  return out << '"' << c.text << '"';
}

class NumberRules : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberRules, ReadAsThirtyTwoBitsOrNothing) {
  EXPECT_EQ(IniParseInteger(GetParam().text), GetParam().value);
}

// Hexadecimal comes after 0x or $: 16F is 256 + 96 + 15 = 367. It fills 32 bits as a pattern, so
// $FFFFFFFF is -1, while a decimal must lie within the signed range. Zeros in front do not count
// towards the size. A blank or a sign may precede a decimal only, and a blank after the number
// spoils it.
INSTANTIATE_TEST_SUITE_P(
    IniValues, NumberRules,
    testing::Values(NumberCase{"367", 367}, NumberCase{"0x16F", 367}, NumberCase{"0X16f", 367},
                    NumberCase{"$16F", 367}, NumberCase{"+5", 5}, NumberCase{"-1", -1},
                    NumberCase{" 5", 5}, NumberCase{"\t-5", -5}, NumberCase{"5 ", std::nullopt},
                    NumberCase{"1.5", std::nullopt}, NumberCase{"12a", std::nullopt},
                    NumberCase{"", std::nullopt}, NumberCase{"-", std::nullopt},
                    NumberCase{"2147483647", 2147483647}, NumberCase{"-2147483648", INT32_MIN},
                    NumberCase{"2147483648", std::nullopt}, NumberCase{"-2147483649", std::nullopt},
                    NumberCase{"99999999999999999999", std::nullopt}, NumberCase{"$FFFFFFFF", -1},
                    NumberCase{"0x000000010", 16}, NumberCase{"$100000000", std::nullopt},
                    NumberCase{"0x", std::nullopt}, NumberCase{"$", std::nullopt},
                    NumberCase{"0x1G", std::nullopt}, NumberCase{"-$5", std::nullopt},
                    NumberCase{" 0x5", std::nullopt}, NumberCase{"0x-5", std::nullopt},
                    NumberCase{"007", 7}));

struct ReadCase {
  const char* name;
  QByteArray file;
  // Nothing when the key is not found, which differs from an empty value: "Lang=" gives an empty
  // one.
  std::optional<QByteArray> value;  // of Lang in Options
};

// Names the case in test output, in place of its raw bytes.
std::ostream& operator<<(std::ostream& out, const ReadCase& c) {
  return out << c.name;
}

class Reading : public testing::TestWithParam<ReadCase> {};

TEST_P(Reading, FindsTheValueOfLangInOptions) {
  EXPECT_EQ(IniReadValue(GetParam().file, "Options", "Lang"), GetParam().value);
}

// Names are compared without regard to case or outer blanks, but a value loses only one matching
// pair of quotes and keeps the blanks inside it. The first section of the name is the only one
// searched: in FirstSectionWins it is empty, so the Lang=2 in the second is not found.
INSTANTIATE_TEST_SUITE_P(
    IniFiles, Reading,
    testing::Values(
        ReadCase{"Plain", "[Options]\r\nLang=1\r\n", "1"},
        ReadCase{"NamesIgnoreCaseAndBlanks", " [ OPTIONS ] \r\n  lANG  =  1  \r\n", "1"},
        ReadCase{"QuotesRemovedOnce", "[Options]\r\nLang=\"'1'\"\r\n", "'1'"},
        ReadCase{"SingleQuotesKeepInnerBlanks", "[Options]\r\nLang=' 5'\r\n", " 5"},
        ReadCase{"UnmatchedQuoteKept", "[Options]\r\nLang='5\r\n", "'5"},
        ReadCase{"ValueAfterFirstEquals", "[Options]\r\nLang=a=b\r\n", "a=b"},
        ReadCase{"EmptyValue", "[Options]\r\nLang=\r\n", ""},
        ReadCase{"ByteOrderMarkSkipped", "\xEF\xBB\xBF[Options]\r\nLang=1", "1"},
        ReadCase{"LfOnly", "[Options]\nLang=1\n", "1"},
        ReadCase{"CrOnly", "[Options]\rLang=1\r", "1"},
        ReadCase{"CommentedOutKey", "[Options]\r\n;Lang=1\r\n", std::nullopt},
        ReadCase{"CommentedOutSection", ";[Options]\r\nLang=1\r\n", std::nullopt},
        ReadCase{"OtherSection", "[Other]\r\nLang=1\r\n[Options]\r\n", std::nullopt},
        ReadCase{"KeyBeforeAnySection", "Lang=1\r\n[Options]\r\n", std::nullopt},
        ReadCase{"LineWithoutEquals", "[Options]\r\nLang\r\n", std::nullopt},
        ReadCase{"LongerName", "[Options]\r\nLanguage=1\r\n", std::nullopt},
        ReadCase{"FirstKeyWins", "[Options]\r\nLang=1\r\nLang=2\r\n", "1"},
        ReadCase{"FirstSectionWins", "[Options]\r\n[Options]\r\nLang=2\r\n", std::nullopt},
        ReadCase{"NulInValue", Bytes("[Options]\r\nLang=1\0x\r\n"), Bytes("1\0x")},
        ReadCase{"Empty", "", std::nullopt}));

struct WriteCase {
  const char* name;
  QByteArray before;
  // The whole text is compared, so a change to any other byte fails the case.
  QByteArray after;  // with Lang in Options set to 3
};

std::ostream& operator<<(std::ostream& out, const WriteCase& c) {
  return out << c.name;
}

class Writing : public testing::TestWithParam<WriteCase> {};

TEST_P(Writing, ChangesOnlyTheLineOfTheKey) {
  QByteArray text = GetParam().before;
  // Edits the array passed in, hence the copy of the case's text.
  IniSetValue(text, "Options", "Lang", "3");
  EXPECT_EQ(text, GetParam().after);
}

// The written line ends in CR LF whatever the others use, and a last line without an end gets one
// before anything is added after it. A rewritten line is replaced whole: " lang = 1 ;x" becomes
// "Lang=3", without its blanks and the text after the value. A new key goes after the section's
// last line that is not blank, so the blank lines before [B] stay where they were.
INSTANTIATE_TEST_SUITE_P(
    IniFiles, Writing,
    testing::Values(
        WriteCase{"NewFile", "", "[Options]\r\nLang=3\r\n"},
        WriteCase{"SectionAddedAtTheEnd", "[A]\r\nx=1\r\n",
                  "[A]\r\nx=1\r\n[Options]\r\nLang=3\r\n"},
        WriteCase{"LineEndAddedFirst", "[A]\nx=1", "[A]\nx=1\r\n[Options]\r\nLang=3\r\n"},
        WriteCase{"LoneCrCountsAsLineEnd", "x\r", "x\r[Options]\r\nLang=3\r\n"},
        WriteCase{"RewrittenInPlace", "[options]\n lang = 1 ;x\n[B]\n",
                  "[options]\nLang=3\r\n[B]\n"},
        WriteCase{"LastLineRewritten", "[Options]\r\nLang=1", "[Options]\r\nLang=3\r\n"},
        WriteCase{"OnlyTheFirstKey", "[Options]\nLang=1\nLang=2\n",
                  "[Options]\nLang=3\r\nLang=2\n"},
        WriteCase{"AfterLastNonBlankLineOfSection", "[Options]\r\nx=1\r\n\r\n\r\n[B]\r\n",
                  "[Options]\r\nx=1\r\nLang=3\r\n\r\n\r\n[B]\r\n"},
        WriteCase{"AfterUnendedLastLine", "[Options]\nx=1", "[Options]\nx=1\r\nLang=3\r\n"},
        WriteCase{"AfterSectionLine", "[Options]\n\n", "[Options]\nLang=3\r\n\n"},
        WriteCase{"ByteOrderMarkKept", "\xEF\xBB\xBFLang=1\n[Options]",
                  "\xEF\xBB\xBFLang=1\n[Options]\r\nLang=3\r\n"},
        WriteCase{"ByteOrderMarkBeforeRewrittenLine", "\xEF\xBB\xBF[Options]\nLang=1",
                  "\xEF\xBB\xBF[Options]\nLang=3\r\n"},
        WriteCase{"OddBytesKept", Bytes("\xFF\0\r[Options]\n\x80=\x81\n;c\n"),
                  Bytes("\xFF\0\r[Options]\n\x80=\x81\n;c\nLang=3\r\n")}));

}  // namespace
