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

// The first comma parts day from name, and the name may then hold "=", ";" and brackets. An entry
// needs a day in range, a comma and a name of at most 64 characters that is not blank. Keys
// compare without case, so person1=2,Bo is dropped after Person1=1,Al, and Person2=3,Al is dropped
// because its name is already taken. The number in a key does not sort the list.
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
  // Characters, not 16-bit units: 64 flowers are a name, 65 are not.
  EXPECT_EQ(PersonName(QString("🌻").repeated(64)), QString("🌻").repeated(64));
  EXPECT_EQ(PersonName(QString("🌻").repeated(65)), std::nullopt);
}

struct MergeCase {
  const char* name;
  QByteArray read;          // the file as this run read it
  std::vector<Person> now;  // the list this run closes with
  QByteArray atClose;       // the file as it is at the close; the one read when empty
  QByteArray after;         // the file written
};

std::ostream& operator<<(std::ostream& out, const MergeCase& c) {
  return out << c.name;
}

class MergingPeople : public testing::TestWithParam<MergeCase> {};

// The run's changes go into the file as it is at the close; every entry the run did not change
// keeps every byte.
TEST_P(MergingPeople, AppliesOnlyWhatThisRunChanged) {
  const MergeCase& c = GetParam();
  const std::vector<Person> read = IniReadPeople(Text(c.read), kDateRange);
  IniFileText file = Text(c.atClose.isEmpty() ? c.read : c.atClose);
  const QByteArray before = file.text;
  EXPECT_EQ(IniMergePeople(file, read, c.now, kDateRange), before != c.after);
  EXPECT_EQ(file.text, c.after);
  if (c.atClose.isEmpty()) {
    EXPECT_EQ(IniReadPeople(file, kDateRange), c.now);
  }
}

// The second name holds characters that have a meaning elsewhere in such a file, so they must
// survive as plain text.
const std::vector<Person> kTwo{{27378, "Anna Lindqvist"}, {30000, "Jean = Pierre; [x]"}};

INSTANTIATE_TEST_SUITE_P(
    Files, MergingPeople,
    testing::Values(
        MergeCase{"NoSectionNoOneUntouched", "[Options]\r\nLang=1", {}, {}, "[Options]\r\nLang=1"},
        MergeCase{"SectionAddedAtTheEnd",
                  "[Options]\r\nLang=1",
                  kTwo,
                  {},
                  "[Options]\r\nLang=1\r\n[People]\r\nPerson1=27378,Anna Lindqvist\r\n"
                  "Person2=30000,Jean = Pierre; [x]\r\n"},
        MergeCase{"CommentsUnknownKeysBadEntriesAndOtherSectionsKept",
                  "[People]\r\n; family\r\nPerson5=1,Old\r\nColour=red\r\nPerson9=x,Bad\r\n\r\n"
                  "[Other]\r\nPerson1=1,Theirs\r\n",
                  {{1, "Old"}, {27378, "Anna Lindqvist"}},
                  {},
                  "[People]\r\n; family\r\nPerson5=1,Old\r\nColour=red\r\nPerson9=x,Bad\r\n"
                  "Person10=27378,Anna Lindqvist\r\n\r\n[Other]\r\nPerson1=1,Theirs\r\n"},
        MergeCase{"EveryoneRemovedLeavesTheRest",
                  "[People]\nPerson1=1,Al\n; mine\n",
                  {},
                  {},
                  "[People]\n; mine\n"},
        MergeCase{"UnchangedFileUntouched",
                  "[People]\nx=1\r\nPerson1=1,Al\r\n",
                  {{1, "Al"}},
                  {},
                  "[People]\nx=1\r\nPerson1=1,Al\r\n"},
        MergeCase{"LastLineWithoutLineEnd",
                  "[People]\r\nx=1",
                  {{1, "Al"}},
                  {},
                  "[People]\r\nx=1\r\nPerson1=1,Al\r\n"},
        MergeCase{
            "HeaderWithoutLineEnd", "[People]", {{1, "Al"}}, {}, "[People]\r\nPerson1=1,Al\r\n"},
        // At the start of a value, an invisible U+FEFF is the name's, not a byte order mark.
        MergeCase{"NameStartingWithUFEFF",
                  "[People]\r\n",
                  {{1, QStringLiteral("\uFEFF;Zo\u00EB")}},
                  {},
                  "[People]\r\nPerson1=1,\xEF\xBB\xBF;Zo\xC3\xAB\r\n"},
        // Names in another encoding than UTF-8, blanks and keys as written: all kept as they are.
        MergeCase{"UntouchedEntriesKeepTheirBytes",
                  "[People]\r\nPerson1=27378,\xC5sa L\xF6"
                  "fgren\r\n person7 = 5 , Bo\r\n",
                  {{27378, "\uFFFDsa L\uFFFDfgren"}, {5, "Bo"}, {9, "Cy"}},
                  {},
                  "[People]\r\nPerson1=27378,\xC5sa L\xF6"
                  "fgren\r\n person7 = 5 , Bo\r\n"
                  "Person8=9,Cy\r\n"},
        MergeCase{"ABirthDateChangedIsRewrittenUnderItsKey",
                  "[People]\r\nPerson3=1,Al\r\nPerson1=2,Bo\r\n",
                  {{1, "Al"}, {7, "Bo"}},
                  {},
                  "[People]\r\nPerson3=1,Al\r\nPerson1=7,Bo\r\n"},
        // A later entry of a name removed would be read as that person the next time.
        MergeCase{"EveryEntryOfANameRemovedGoes",
                  "[People]\r\nPerson1=1,Al\r\nPerson2=2,Al\r\n; mine\r\n",
                  {},
                  {},
                  "[People]\r\n; mine\r\n"},
        // Two copies of the program: another closed first, having added Bo and removed Cy.
        MergeCase{"WhatAnotherCopyWroteMeanwhileStays",
                  "[People]\r\nPerson1=1,Al\r\nPerson2=3,Cy\r\n",
                  {{1, "Al"}, {3, "Cy"}, {4, "Di"}},
                  "[People]\r\nPerson1=1,Al\r\nPerson3=2,Bo\r\n",
                  "[People]\r\nPerson1=1,Al\r\nPerson3=2,Bo\r\nPerson4=4,Di\r\n"},
        MergeCase{"APersonRemovedHereGoesWhatEverTheOtherCopyDid",
                  "[People]\r\nPerson1=1,Al\r\nPerson2=3,Cy\r\n",
                  {{3, "Cy"}},
                  "[People]\r\nPerson1=1,Al\r\nPerson2=3,Cy\r\nPerson3=2,Bo\r\n",
                  "[People]\r\nPerson2=3,Cy\r\nPerson3=2,Bo\r\n"}));

// In a UTF-16 file a character beyond 16 bits goes back as the two units it was.
TEST(People, UnicodeNamesSurviveEitherEncoding) {
  const std::vector<Person> people{{1, "Zoë 🌻"}};
  for (auto encoding : {IniFileText::Encoding::Bytes, IniFileText::Encoding::Utf16LittleEndian}) {
    IniFileText file{encoding, {}, {}};
    ASSERT_TRUE(IniMergePeople(file, {}, people, kDateRange));
    EXPECT_EQ(IniReadPeople(DecodeIniFile(EncodeIniFile(file)), kDateRange), people);
  }
}

}  // namespace
