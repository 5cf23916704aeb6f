#include <QImage>
#include <QSystemTrayIcon>

#include "MainWindowFixture.h"
#include "platform/TTrayIcon.h"
#include "ui/ProgramIcon.h"
#include "ui/UfSeek.h"

namespace {

QImage Picture(const QIcon& icon, int size, qreal scale = 1) {
  return icon.pixmap(QSize(size, size), scale).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage Rescaled(const QImage& picture, int size) {
  return picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
      .convertToFormat(QImage::Format_ARGB32);
}

// The sizes title bars, taskbars, tray hosts and Explorer ask for: each is offered and has a
// picture of its own, not the 32-pixel one shrunk into noise or enlarged into a blur.
class ProgramIconSize : public testing::TestWithParam<int> {};

TEST_P(ProgramIconSize, IsOfferedAndDrawnForItself) {
  const int size = GetParam();
  const QIcon icon = ProgramIcon();
  EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
  const QImage picture = Picture(icon, size);
  ASSERT_EQ(picture.size(), QSize(size, size));
  const int other = size == 32 ? 64 : 32;
  EXPECT_NE(picture, Rescaled(Picture(icon, other), size));
  EXPECT_EQ(qAlpha(picture.pixel(size / 2, size / 2)), 255);  // drawn, not left transparent
}

INSTANTIATE_TEST_SUITE_P(Sizes, ProgramIconSize, testing::Values(16, 24, 32, 48, 64, 96));

// On a screen at 125 to 300 %, the small icon (16) and the large one (32) come at the screen's
// own pixels, not as the 100 % picture enlarged.
struct Scaled {
  int size;
  qreal scale;
};
class ProgramIconScale : public testing::TestWithParam<Scaled> {};

TEST_P(ProgramIconScale, HasThePixelsOfTheScreen) {
  const auto [size, scale] = GetParam();
  const int pixels = qRound(size * scale);
  const QIcon icon = ProgramIcon();
  EXPECT_TRUE(icon.availableSizes().contains(QSize(pixels, pixels)));
  const QPixmap scaled = icon.pixmap(QSize(size, size), scale);
  EXPECT_EQ(scaled.size(), QSize(pixels, pixels));
  EXPECT_EQ(scaled.devicePixelRatio(), scale);
  const QImage picture = scaled.toImage().convertToFormat(QImage::Format_ARGB32);
  EXPECT_NE(picture, Rescaled(Picture(icon, size), pixels));
  EXPECT_EQ(picture, Picture(icon, pixels));
}

INSTANTIATE_TEST_SUITE_P(Scales, ProgramIconScale,
                         testing::Values(Scaled{16, 1.25}, Scaled{16, 1.5}, Scaled{16, 2},
                                         Scaled{16, 2.5}, Scaled{16, 3}, Scaled{32, 1.25},
                                         Scaled{32, 1.5}, Scaled{32, 2}, Scaled{32, 2.5},
                                         Scaled{32, 3}));

// The same whole icon goes to every place the program shows one.
void ExpectTheProgramIcon(const QIcon& icon) {
  const QIcon program = ProgramIcon();
  EXPECT_EQ(icon.availableSizes(), program.availableSizes());
  for (int size : {16, 24, 48, 96})
    EXPECT_EQ(Picture(icon, size), Picture(program, size)) << size;
}

using ProgramIconPlaces = MainWindowTest;

TEST_F(ProgramIconPlaces, AreTheWindowsTheTrayAndTheDialogs) {
  ExpectTheProgramIcon(window->windowIcon());
  ExpectTheProgramIcon(Control<TTrayIcon>("TrayIcon1")->SystemIcon()->icon());
  TfrmSeek seek(*window);
  ExpectTheProgramIcon(seek.windowIcon());
}

}  // namespace
