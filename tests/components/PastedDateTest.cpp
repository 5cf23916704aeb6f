/*
 * Checks that pasted text becomes a date when it follows the field's pattern or is written as
 * yyyy-MM-dd, and is refused otherwise. Each case pairs a pattern and a text with the expected
 * date, and an invalid QDate stands for a refusal. One parameterized test runs them all against
 * the same range of days.
 */
#include "components/PastedDate.h"

#include <gtest/gtest.h>

namespace {

// Both ends are passed as the allowed range. The first day itself is accepted, while 31/12/1600,
// one day earlier, is refused.
const QDate kFirst(1601, 1, 1);
const QDate kLast(9999, 12, 31);

struct PasteCase {
  const char* pattern;  // the field's order and separators
  const char* text;
  QDate expected;  // invalid: refused
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of PasteCase.
void PrintTo(const PasteCase& c, std::ostream* os) {
  *os << c.pattern << " \"" << c.text << '"';
}

class Pasted : public testing::TestWithParam<PasteCase> {};

TEST_P(Pasted, DateInTheFieldsOrderOrIsoElseNothing) {
  const PasteCase& c = GetParam();
  const std::optional<QDate> date =
      PastedDate(c.text, DateFieldFormat::FromPattern(c.pattern), kFirst, kLast);
  if (c.expected.isValid()) {
    // Reading an empty optional would be undefined, so the test stops here if there is no date.
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(*date, c.expected);
  } else {
    EXPECT_FALSE(date.has_value());
  }
}

// Surrounding white space and single digits pass in the field's own order, but 2000-3-5 does not:
// the ISO form needs both digits. 05-03-2000 fails because its separators are not the pattern's
// and its order is not ISO.
INSTANTIATE_TEST_SUITE_P(Cases, Pasted,
                         testing::Values(PasteCase{"dd/MM/yyyy", "05/03/2000", QDate(2000, 3, 5)},
                                         PasteCase{"dd/MM/yyyy", " 5/3/2000\n", QDate(2000, 3, 5)},
                                         PasteCase{"M/d/yyyy", "3/5/2000", QDate(2000, 3, 5)},
                                         PasteCase{"yyyy.MM.dd", "2000.03.05", QDate(2000, 3, 5)},
                                         PasteCase{"dd/MM/yyyy", "2000-03-05", QDate(2000, 3, 5)},
                                         PasteCase{"M/d/yyyy", "1601-01-01", kFirst},
                                         // refused, as typing refuses them
                                         PasteCase{"dd/MM/yyyy", "", QDate()},
                                         PasteCase{"dd/MM/yyyy", "hello", QDate()},
                                         PasteCase{"dd/MM/yyyy", "05-03-2000", QDate()},
                                         PasteCase{"dd/MM/yyyy", "05/03/00", QDate()},
                                         PasteCase{"dd/MM/yyyy", "31/02/2000", QDate()},
                                         PasteCase{"dd/MM/yyyy", "05/03/2000 12:00", QDate()},
                                         PasteCase{"dd/MM/yyyy", "2000-13-01", QDate()},
                                         PasteCase{"dd/MM/yyyy", "31/12/1600", QDate()},
                                         PasteCase{"dd/MM/yyyy", "2000-3-5", QDate()}));

}  // namespace
