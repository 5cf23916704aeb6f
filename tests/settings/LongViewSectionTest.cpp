/*
 * Checks that long view settings survive being written to an ini text and read back, and what
 * reading makes of malformed or out-of-range values. The write test starts from a text holding
 * another section, which has to stay in front; the other test feeds hand-written lines to the same
 * reader and compares whole structs.
 */
#include "settings/LongViewSection.h"

#include <gtest/gtest.h>

namespace {

IniFileText Text(const QByteArray& text) {
  return DecodeIniFile(text);
}

TEST(LongViewSection, WrittenAndReadBackKeepsEveryValueAndTheOtherSections) {
  IniFileText file = Text("[Options]\r\nLast BirthDate=27378\r\n");
  // Without a [LongView] section the result is an empty optional, not a struct of defaults.
  EXPECT_FALSE(IniReadLongView(file));
  LongViewSettings settings;
  settings.Open = true;
  settings.Days = 366;
  settings.Curves = 0xFF;
  settings.Palette = 1;
  settings.ShadeCritical = true;
  settings.With = QStringLiteral("'Jo' Åberg");
  settings.Place = QRect(-20, 30, 800, 450);
  EXPECT_TRUE(IniSetLongView(file, settings));
  EXPECT_TRUE(file.text.startsWith("[Options]\r\nLast BirthDate=27378\r\n[LongView]\r\n"));
  EXPECT_EQ(IniReadLongView(file), settings);
  EXPECT_FALSE(IniSetLongView(file, settings));  // nothing to change the second time
}

struct BrokenCase {
  const char* lines;
  LongViewSettings expected;
};

LongViewSettings With(void (*change)(LongViewSettings&)) {
  LongViewSettings settings;
  change(settings);
  return settings;
}

// A number of days out of range is clamped, so 3 becomes 7 and 100000 becomes 366, while "many"
// leaves the default. Curves and Palette are not clamped: 256 and 2 give the default. A missing
// Height or a Width of 100 drops the whole rectangle.
TEST(LongViewSection, BrokenValuesKeepTheirDefaults) {
  const BrokenCase cases[] = {
      {"Days=3", With([](LongViewSettings& s) { s.Days = 7; })},
      {"Days=100000", With([](LongViewSettings& s) { s.Days = 366; })},
      {"Days=many", {}},
      {"Curves=256", {}},
      {"Curves=-1", {}},
      {"Curves=0", With([](LongViewSettings& s) { s.Curves = 0; })},
      {"Palette=2", {}},
      {"Palette=x", {}},
      {"Open=yes", {}},
      {"Left=10\r\nTop=10\r\nWidth=100\r\nHeight=400", {}},
      {"Left=10\r\nTop=10\r\nWidth=600", {}},
      {"Left=10\r\nTop=99999\r\nWidth=600\r\nHeight=400", {}},
      {"Left=10\r\nTop=20\r\nWidth=600\r\nHeight=400",
       With([](LongViewSettings& s) { s.Place = QRect(10, 20, 600, 400); })},
  };
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.lines);
    const std::optional<LongViewSettings> read =
        IniReadLongView(Text(QByteArray("[LongView]\r\n") + c.lines + "\r\n"));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, c.expected);
  }
}

}  // namespace
