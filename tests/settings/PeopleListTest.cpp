/*
 * Checks which names a people list accepts, which refusal it gives when several rules are broken,
 * and how removal shifts the list. Each adding case fills a list to a given size, adds one typed
 * name, then compares the refusal, the new size and, on success, the stored person.
 */
#include "settings/PeopleList.h"

#include <gtest/gtest.h>

namespace {

// The names run from "Person 0" to "Person count-1", so a list of 2 already holds "Person 1" and a
// list of 100 holds "Person 5"; the cases for taken names rely on this.
PeopleList ListOf(int count) {
  PeopleList list;
  for (int i = 0; i < count; ++i)
    EXPECT_EQ(list.Add(QStringLiteral("Person %1").arg(i), i), std::nullopt);
  return list;
}

struct AddCase {
  const char* name;
  int kept;  // people on the list before
  QString typed;
  std::optional<PeopleList::Refusal> refusal;
};

class AddingAPerson : public testing::TestWithParam<AddCase> {};

// The rules in their order: a bad name before a taken one, a taken one before a full list.
TEST_P(AddingAPerson, KeepsOrRefusesWithTheFirstRuleBroken) {
  const AddCase& c = GetParam();
  PeopleList list = ListOf(c.kept);
  EXPECT_EQ(list.Add(c.typed, 27378), c.refusal);
  // A refused name must leave the size alone: 99 people and "Anna" give 100, but 100 people and
  // "Anna" stay 100.
  EXPECT_EQ(list.size(), size_t(c.kept) + (c.refusal ? 0 : 1));
  if (!c.refusal) {
    EXPECT_EQ(list.People().back(), (Person{27378, c.typed.trimmed()}));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, AddingAPerson,
    testing::Values(AddCase{"Kept", 0, "  Anna  ", std::nullopt},
                    AddCase{"Blank", 0, "   ", PeopleList::Refusal::BadName},
                    AddCase{"TooLong", 0, QString(65, 'a'), PeopleList::Refusal::BadName},
                    AddCase{"LongestInCharacters", 0, QString("🌻").repeated(64), std::nullopt},
                    AddCase{"Nul", 0, QString(QChar(0)), PeopleList::Refusal::Controls},
                    AddCase{"C1", 0, "Bo\u0085", PeopleList::Refusal::Controls},
                    AddCase{"Override", 0, "\u202Eopercyl", PeopleList::Refusal::Controls},
                    AddCase{"Isolate", 2, "Person 1\u2069", PeopleList::Refusal::Controls},
                    AddCase{"Taken", 2, " Person 1", PeopleList::Refusal::NameTaken},
                    AddCase{"LastPlace", 99, "Anna", std::nullopt},
                    AddCase{"Full", 100, "Anna", PeopleList::Refusal::Full},
                    AddCase{"FullAndTaken", 100, "Person 5", PeopleList::Refusal::NameTaken},
                    AddCase{"FullAndBad", 100, "", PeopleList::Refusal::BadName}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PeopleList, RemovesOnlyWhoIsThere) {
  PeopleList list = ListOf(3);
  // Remove takes an index, so 3 is just past the end of three people. Removing 1 moves "Person 2"
  // down into its place.
  EXPECT_FALSE(list.Remove(3));
  ASSERT_TRUE(list.Remove(1));
  EXPECT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].Name, "Person 2");
}

}  // namespace
