/*
 * Checks the doubling of small black and white pictures, which are written as rows of characters,
 * turned into images, scaled and turned back into rows for comparison.
 */
#include "components/Scale2x.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QStringList>

namespace {

// The first row sets the width, so there must be at least one row and the others must be as long.
QImage Picture(const QStringList& rows) {
  QImage image(int(rows[0].size()), int(rows.size()), QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x)
      image.setPixel(x, y, rows[y][x] == u'#' ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
  }
  return image;
}

QStringList Rows(const QImage& image) {
  QStringList rows;
  for (int y = 0; y < image.height(); ++y) {
    QString row;
    for (int x = 0; x < image.width(); ++x)
      row += image.pixel(x, y) == qRgb(0, 0, 0) ? u'#' : u'.';
    rows << row;
  }
  return rows;
}

TEST(Scale2x, FillsTheStepsOfADiagonalAndDoublesTheRest) {
  struct Case {
    QStringList in, out;
  };
  // In the first case the black pixels (1,1) and (2,2) also blacken (4,3) and (3,4) in the result,
  // the corners where their white neighbours touch both. The block and the straight bar have no
  // such steps and are simply doubled.
  const Case cases[] = {
      {{"....", ".#..", "..#.", "...."},
       {"........", "........", "..##....", "..###...", "...###..", "....##..", "........",
        "........"}},
      {{"##", "##"}, {"####", "####", "####", "####"}},
      {{".#.", ".#.", ".#."}, {"..##..", "..##..", "..##..", "..##..", "..##..", "..##.."}}};
  for (const Case& c : cases)
    EXPECT_EQ(Rows(Scale2x(Picture(c.in))), c.out) << c.in.join('/').toStdString();
}

}  // namespace
