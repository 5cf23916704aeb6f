#include "settings/PeopleSection.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <ostream>

namespace {

IniFileText Text(const QByteArray& text) {
  return {IniFileText::Encoding::Bytes, text, {}};
}

struct ReadCase {
  const char* name;
  QByteArray section;  // the lines after "[People]"
  std::vector<Person> people;
};

std::ostream& operator<<(std::ostream& out, const ReadCase& c) {
  return out << c.name;
}

class ReadingPeople : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadingPeople, KeepsTheGoodEntriesInTheFilesOrder) {
  const QByteArray file = "[Options]\r\nPerson1=1,Elsewhere\r\n[People]\r\n" + GetParam().section +
                          "[Other]\r\nPerson9=2,Nor here\r\n";
  EXPECT_EQ(IniReadPeople(Text(file), kDateRange), GetParam().people);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ReadingPeople,
    testing::Values(
        ReadCase{"AsWritten",
                 "Person1=27378,Anna Lindqvist\r\nPerson2=30000,Jean = Pierre; [x]\r\n",
                 {{27378, "Anna Lindqvist"}, {30000, "Jean = Pierre; [x]"}}},
        ReadCase{"FileOrderNotKeyOrder", "Person2=2,Bo\nPerson1=1,Al\n", {{2, "Bo"}, {1, "Al"}}},
        ReadCase{"BlanksAroundDroppedAndCaseOfKey",
                 "  person7 =  -5 ,  Åsa Öberg  \r\n",
                 {{-5, "Åsa Öberg"}}},
        ReadCase{"CommentsAndUnknownKeysIgnored",
                 "; Person1=1,Not me\r\nColour=red\r\nPersonal=1,No\r\nPerson3=3,Yes\r\n",
                 {{3, "Yes"}}},
        ReadCase{"BadEntriesSkipped",
                 "Person1=abc,Bad day\r\nPerson2=5\r\nPerson3=5,   \r\nPerson4=99999999,Far\r\n"
                 "Person5=-109206,Too early\r\nPerson6=2958466,Too late\r\n"
                 "Person-1=1,Signed key\r\nPerson1234567890=1,Long key\r\nPerson7=7,Kept\r\n",
                 {{7, "Kept"}}},
        ReadCase{"RangeEndsKept",
                 "Person1=-109205,First\r\nPerson2=2958465,Last\r\n",
                 {{-109205, "First"}, {2958465, "Last"}}},
        ReadCase{
            "LongestNameKeptLongerSkipped",
            "Person1=1," + QByteArray(65, 'x') + "\r\nPerson2=2," + QByteArray(64, 'y') + "\r\n",
            {{2, QString(64, 'y')}}},
        // A bad entry is no entry: a later good one with its key is the first.
        ReadCase{"DuplicateKeysAndNamesKeepTheFirstGood",
                 "Person1=x,Bad\r\nPerson1=1,Al\r\nperson1=2,Bo\r\nPerson2=3,Al\r\n",
                 {{1, "Al"}}}));

TEST(People, AtMostAHundredAreKept) {
  QByteArray section;
  for (int i = 1; i <= 150; ++i)
    section += "Person" + QByteArray::number(i) + "=" + QByteArray::number(i) + ",P" +
               QByteArray::number(i) + "\n";
  const std::vector<Person> people = IniReadPeople(Text("[People]\n" + section), kDateRange);
  ASSERT_EQ(people.size(), size_t(kMostPeople));
  EXPECT_EQ(people.back(), (Person{100, "P100"}));
}

// A million bad keys, binary and duplicate keys before the good ones: read in about the time the
// bytes take to scan, not in time that grows with the keys seen.
TEST(People, AHostileSectionReadsInLinearTime) {
  QByteArray section;
  for (int i = 0; i < 1000000; ++i)
    section += "Person" + QByteArray::number(i % 5000) + "=" + QByteArray::number(i) +
               QByteArray("x,\xff\0\n", 5);
  section.append("Person1=1,Found\n");
  QElapsedTimer timer;
  timer.start();
  const std::vector<Person> people = IniReadPeople(Text("[People]\n" + section), kDateRange);
  EXPECT_LT(timer.elapsed(), 2000);
  EXPECT_EQ(people, (std::vector<Person>{{1, "Found"}}));
}

TEST(People, NamesAreTrimmedAndChecked) {
  EXPECT_EQ(PersonName("  Jean = Pierre; [x] \t"), "Jean = Pierre; [x]");
  EXPECT_EQ(PersonName(" "), std::nullopt);
  EXPECT_EQ(PersonName("two\nlines"), std::nullopt);
  EXPECT_EQ(PersonName(QString(64, 'a') + " "), QString(64, 'a'));
  EXPECT_EQ(PersonName(QString(65, 'a')), std::nullopt);
}

struct WriteCase {
  const char* name;
  QByteArray before;
  std::vector<Person> people;
  QByteArray after;
};

std::ostream& operator<<(std::ostream& out, const WriteCase& c) {
  return out << c.name;
}

class WritingPeople : public testing::TestWithParam<WriteCase> {};

TEST_P(WritingPeople, ReplacesOnlyThePersonKeys) {
  IniFileText file = Text(GetParam().before);
  EXPECT_EQ(IniSetPeople(file, GetParam().people), GetParam().before != GetParam().after);
  EXPECT_EQ(file.text, GetParam().after);
  EXPECT_EQ(IniReadPeople(file, kDateRange), GetParam().people);
}

const std::vector<Person> kTwo{{27378, "Anna Lindqvist"}, {30000, "Jean = Pierre; [x]"}};

INSTANTIATE_TEST_SUITE_P(
    Files, WritingPeople,
    testing::Values(
        WriteCase{"NoSectionNoOneUntouched", "[Options]\r\nLang=1", {}, "[Options]\r\nLang=1"},
        WriteCase{"SectionAddedAtTheEnd", "[Options]\r\nLang=1", kTwo,
                  "[Options]\r\nLang=1\r\n[People]\r\nPerson1=27378,Anna Lindqvist\r\n"
                  "Person2=30000,Jean = Pierre; [x]\r\n"},
        WriteCase{"CommentsUnknownKeysAndOtherSectionsKept",
                  "[People]\r\n; family\r\nPerson5=1,Old\r\nColour=red\r\nPerson9=x,Bad\r\n\r\n"
                  "[Other]\r\nPerson1=1,Theirs\r\n",
                  kTwo,
                  "[People]\r\n; family\r\nColour=red\r\nPerson1=27378,Anna Lindqvist\r\n"
                  "Person2=30000,Jean = Pierre; [x]\r\n\r\n[Other]\r\nPerson1=1,Theirs\r\n"},
        WriteCase{"EveryoneRemovedLeavesTheRest",
                  "[People]\nPerson1=1,Al\n; mine\n",
                  {},
                  "[People]\n; mine\n"},
        WriteCase{"UnchangedFileUntouched",
                  "[People]\nx=1\r\nPerson1=1,Al\r\n",
                  {{1, "Al"}},
                  "[People]\nx=1\r\nPerson1=1,Al\r\n"},
        WriteCase{"LastLineWithoutLineEnd",
                  "[People]\r\nx=1",
                  {{1, "Al"}},
                  "[People]\r\nx=1\r\nPerson1=1,Al\r\n"},
        WriteCase{"HeaderWithoutLineEnd", "[People]", {{1, "Al"}}, "[People]\r\nPerson1=1,Al\r\n"},
        // At the start of a value, an invisible U+FEFF is the name's, not a byte order mark.
        WriteCase{"NameStartingWithUFEFF",
                  "[People]\r\nPerson1= 1 , \xEF\xBB\xBF;Zo\xC3\xAB\r\n",
                  {{1, QStringLiteral("\uFEFF;Zo\u00EB")}},
                  "[People]\r\nPerson1=1,\xEF\xBB\xBF;Zo\xC3\xAB\r\n"}));

// In a UTF-16 file a character beyond 16 bits goes back as the two units it was.
TEST(People, UnicodeNamesSurviveEitherEncoding) {
  const std::vector<Person> people{{1, "Zoë 🌻"}};
  for (auto encoding : {IniFileText::Encoding::Bytes, IniFileText::Encoding::Utf16LittleEndian}) {
    IniFileText file{encoding, {}, {}};
    ASSERT_TRUE(IniSetPeople(file, people));
    EXPECT_EQ(IniReadPeople(DecodeIniFile(EncodeIniFile(file)), kDateRange), people);
  }
}

}  // namespace
