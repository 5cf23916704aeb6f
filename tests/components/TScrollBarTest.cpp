/*
 * Checks that arrow, Home and End keys move a scroll bar's value in the direction they name.
 */
#include "components/TScrollBar.h"

#include <gtest/gtest.h>
#include <QTest>

namespace {

struct KeyCase {
  const char* name;
  Qt::Key key;
  int value;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.name;
}

class ScrollBarKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(ScrollBarKeys, MoveTheThumbTheWayTheyPoint) {
  TScrollBar bar;
  // The range includes the initial value 0, so the value stays there and the arrows are expected
  // to give -1 and 1.
  bar.setRange(-100, 100);
  bar.setPageStep(1);
  QTest::keyClick(&bar, GetParam().key);
  EXPECT_EQ(bar.value(), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Keys, ScrollBarKeys,
                         testing::Values(KeyCase{"left", Qt::Key_Left, -1},
                                         KeyCase{"right", Qt::Key_Right, 1},
                                         KeyCase{"home", Qt::Key_Home, -100},
                                         KeyCase{"end", Qt::Key_End, 100}));

}  // namespace
