/*
 * Lays out a form and compares the resulting rectangles with ones worked out by hand. The tests
 * hand the form its parts, set its outer width and height, and read back where the title bar, menu
 * bar, client area and aligned controls ended up. A frame of 4 pixels on each side enters the
 * sums, so 300 pixels outside leave 300 - 8 = 292 inside.
 */
#include "components/TForm.h"

#include <gtest/gtest.h>
#include <QMenuBar>

#include "components/TMarsCaption.h"

namespace {

// A form 300 x 200 with title bar, menu bar and a client area holding a top bar, a bottom bar,
// a control filling the rest and one placed by hand.
struct AlignedForm {
  AlignedForm() {
    form.SetCaptionBar(caption);
    form.SetMenuBar(menu);
    form.SetClientArea(client);
    // Only the height matters for a control aligned to the top or bottom: the width of 10 gives
    // way to that of the client area.
    top->resize(10, 30);
    bottom->resize(10, 19);
    placed->setGeometry(5, 6, 7, 8);
    form.SetAlign(top, TAlign::alTop);
    form.SetAlign(bottom, TAlign::alBottom);
    form.SetAlign(fill, TAlign::alClient);
    form.SetOuterHeight(200);
    form.SetOuterWidth(300);
  }
  // Must stay first: members are initialised in the order of declaration, and those below take the
  // form as their parent. As its children they are deleted with it.
  TForm form;
  TMarsCaption* caption = new TMarsCaption(&form);
  QMenuBar* menu = new QMenuBar(&form);
  QWidget* client = new QWidget(&form);
  QWidget* top = new QWidget(client);
  QWidget* bottom = new QWidget(client);
  QWidget* fill = new QWidget(client);
  QWidget* placed = new QWidget(client);
};

TEST(TForm, TheOuterSizeHoldsFrameTitleBarMenuBarAndClientArea) {
  AlignedForm f;
  EXPECT_EQ(f.form.size(), QSize(300, 200));
  EXPECT_EQ(f.caption->geometry(), QRect(4, 4, 292, 16));
  EXPECT_EQ(f.menu->geometry(), QRect(4, 20, 292, 20));
  EXPECT_EQ(f.client->geometry(), QRect(4, 40, 292, 156));
}

TEST(TForm, AlignedControlsStackAndFillWhatIsLeft) {
  AlignedForm f;
  EXPECT_EQ(f.top->geometry(), QRect(0, 0, 292, 30));
  // The client area is 156 high, so the bottom bar starts at 156 - 19 = 137 and the fill gets 156
  // - 30 - 19 = 107.
  EXPECT_EQ(f.bottom->geometry(), QRect(0, 137, 292, 19));
  EXPECT_EQ(f.fill->geometry(), QRect(0, 30, 292, 107));
  EXPECT_EQ(f.placed->geometry(), QRect(5, 6, 7, 8));

  f.top->hide();  // a hidden control gives its room to the rest
  EXPECT_EQ(f.fill->geometry(), QRect(0, 0, 292, 137));
  f.top->show();
  EXPECT_EQ(f.fill->geometry(), QRect(0, 30, 292, 107));

  f.form.SetAlign(f.fill, TAlign::alNone);  // no longer aligned: stays where it is
  f.form.SetOuterWidth(400);
  EXPECT_EQ(f.fill->geometry(), QRect(0, 30, 292, 107));
  EXPECT_EQ(f.top->geometry(), QRect(0, 0, 392, 30));
}

TEST(TForm, ASizeTooSmallForItsPartsLeavesNothingNegative) {
  AlignedForm f;
  // The frame alone needs 8 pixels, so a plain subtraction would give the client area a width of 1
  // - 8 = -7.
  f.form.SetOuterWidth(1);
  f.form.SetOuterHeight(1);
  EXPECT_EQ(f.client->width(), 0);
  EXPECT_EQ(f.client->height(), 0);
  EXPECT_GE(f.fill->height(), 0);
}

TEST(TForm, ASizeableWindowsCaptionBarIsOfNormalHeight) {
  TForm form;
  auto* caption = new TMarsCaption(&form);
  // Makes the caption 19 high instead of the 16 in the fixture; without a menu bar the client area
  // then starts at 4 + 19 = 23.
  caption->SetToolWindow(false);
  auto* client = new QWidget(&form);
  form.SetCaptionBar(caption);
  form.SetClientArea(client);
  form.SetOuterHeight(189);
  form.SetOuterWidth(264);
  EXPECT_EQ(caption->geometry(), QRect(4, 4, 256, 19));
  EXPECT_EQ(client->geometry(), QRect(4, 23, 256, 162));
}

}  // namespace
