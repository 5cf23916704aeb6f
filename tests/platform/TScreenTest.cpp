/*
 * Checks cursors pixel by pixel after LoadCursorResource has read them from the built-in resources
 * or from a temporary file, and then the table in TScreen that maps numbers to cursors. Whatever
 * cannot be loaded or was not registered is expected to come back as the plain arrow, so callers
 * have a usable cursor either way.
 */
#include "platform/TScreen.h"

#include <gtest/gtest.h>
#include <QBitmap>
#include <QImage>
#include <QTemporaryFile>

namespace {

// Going by darkness instead of raw bits keeps the test independent of how the image orders its two
// colours.
bool IsSet(const QImage& picture, int x, int y) {
  return qGray(picture.pixel(x, y)) < 128;
}

// Grows a bounding rectangle one pixel at a time. A null QRect united with another gives the
// other, so the first set pixel starts the area and a blank picture leaves it null.
QRect SetArea(const QImage& picture) {
  QRect area;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (IsSet(picture, x, y)) area |= QRect(x, y, 1, 1);
    }
  }
  return area;
}

struct ArrowCase {
  const char* resource;
  int tipColumn;
  QPoint hotSpot;
};

class ArrowCursor : public testing::TestWithParam<ArrowCase> {};

TEST_P(ArrowCursor, ShowsTheArrowWithItsTipOnTheHotSpot) {
  const ArrowCase& c = GetParam();
  const QCursor cursor = LoadCursorResource(c.resource);
  // Fatal, because a cursor of a standard shape has no bitmap to examine below.
  ASSERT_EQ(cursor.shape(), Qt::BitmapCursor);
  const QImage picture = cursor.bitmap().toImage();
  ASSERT_EQ(picture.size(), QSize(32, 32));
  EXPECT_EQ(SetArea(picture).size(), QSize(20, 10));
  // The arrow is ten rows high, so its tip is two pixels tall, rows 15 and 16, and the hot spot
  // sits on the lower one.
  EXPECT_TRUE(IsSet(picture, c.tipColumn, 15));
  EXPECT_TRUE(IsSet(picture, c.tipColumn, 16));
  EXPECT_FALSE(IsSet(picture, c.tipColumn, 14));
  // With the mask equal to the picture, set pixels show black and the others are transparent.
  EXPECT_EQ(cursor.mask().toImage(), picture);
  EXPECT_EQ(cursor.hotSpot(), c.hotSpot);
}

INSTANTIATE_TEST_SUITE_P(Chart, ArrowCursor,
                         testing::Values(ArrowCase{":/MYLEFT", 0, {0, 16}},
                                         ArrowCase{":/MYRIGHT", 31, {31, 16}}));

TEST(ArrowCursors, AreMirrorImages) {
  const QImage left = LoadCursorResource(":/MYLEFT").bitmap().toImage();
  const QImage right = LoadCursorResource(":/MYRIGHT").bitmap().toImage();
  // Mirrored left to right only: column 0, the left arrow's tip, lands on column 31.
  EXPECT_EQ(right, left.mirrored(true, false));
}

struct FileCase {
  const char* name;
  const char* text;
  Qt::CursorShape shape;
  QPoint hotSpot;
};

class CursorFile : public testing::TestWithParam<FileCase> {};

TEST_P(CursorFile, ClampsTheHotSpotOrFallsBackToTheArrow) {
  const FileCase& c = GetParam();
  QTemporaryFile file;
  ASSERT_TRUE(file.open());
  file.write(c.text);
  // Closing writes the text out so that it can be read by name; the file itself stays until the
  // object is destroyed.
  file.close();
  const QCursor cursor = LoadCursorResource(file.fileName());
  EXPECT_EQ(cursor.shape(), c.shape);
  if (c.shape == Qt::BitmapCursor) {
    EXPECT_EQ(cursor.hotSpot(), c.hotSpot);
  }
}

// A two by two picture with the hot spot lines in the middle.
#define TWO_BY_TWO(hotSpotLines)                         \
  "#define t_width 2\n#define t_height 2\n" hotSpotLines \
  "static unsigned char t_bits[] = { 0x01, 0x02 };\n"

// Each coordinate is clamped by itself to 0..1: (-3, -1) becomes (0, 0) and (1, 40) becomes (1,
// 1). Without hot spot lines the result is (0, 0), whereas QCursor given negative coordinates
// would take the centre.
INSTANTIATE_TEST_SUITE_P(
    Files, CursorFile,
    testing::Values(FileCase{"NoHotSpot", TWO_BY_TWO(""), Qt::BitmapCursor, {0, 0}},
                    FileCase{"HotSpotInside",
                             TWO_BY_TWO("#define t_x_hot 1\n#define t_y_hot 0\n"),
                             Qt::BitmapCursor,
                             {1, 0}},
                    FileCase{"HotSpotBeforeThePicture",
                             TWO_BY_TWO("#define t_x_hot -3\n#define t_y_hot -1\n"),
                             Qt::BitmapCursor,
                             {0, 0}},
                    FileCase{"HotSpotPastThePicture",
                             TWO_BY_TWO("#define t_x_hot 1\n#define t_y_hot 40\n"),
                             Qt::BitmapCursor,
                             {1, 1}},
                    FileCase{"NotAPicture", "hello, world\n", Qt::ArrowCursor, {}},
                    FileCase{"Empty", "", Qt::ArrowCursor, {}}),
    [](const testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

TEST(CursorResource, MissingGivesTheArrow) {
  EXPECT_EQ(LoadCursorResource(":/NO_SUCH_CURSOR").shape(), Qt::ArrowCursor);
}

TEST(Screen, GivesTheArrowForNumbersNobodyRegistered) {
  EXPECT_EQ(TScreen::Cursor(crDefault).shape(), Qt::ArrowCursor);
  EXPECT_EQ(TScreen::Cursor(-7).shape(), Qt::ArrowCursor);
}

TEST(Screen, GivesBackARegisteredCursor) {
  TScreen::SetCursor(crChartRight, LoadCursorResource(":/MYRIGHT"));
  const QCursor cursor = TScreen::Cursor(crChartRight);
  EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
  EXPECT_EQ(cursor.hotSpot(), QPoint(31, 16));
}

}  // namespace
