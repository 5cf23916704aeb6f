#include "ui/Startup.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QTemporaryDir>

#include <utility>

#include "MainWindowFixture.h"

namespace {

// The program's own start, with the screen and the program folder of the fixture.
class StartUp : public MainWindowTest {
 protected:
  bool CreatesWindowInSetUp() const override { return false; }
};

TEST_F(StartUp, ShowsTheMainWindowCentredWithBothDialogsItsOwnAndUntranslated) {
  OndulorWindows windows = StartOndulor(*qApp);
  window = std::move(windows.frmMain);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->size(), QSize(373, 249));
  EXPECT_EQ(window->pos(), QPoint(453, 387)) << "the whole screen's centre, not the work area's";
  for (QWidget* dialog :
       {static_cast<QWidget*>(windows.frmAbout), static_cast<QWidget*>(windows.frmSeek)}) {
    EXPECT_EQ(dialog->parent(), window.get());
    EXPECT_FALSE(dialog->isVisible());
  }

  // The seek dialog has a Label1 of its own, which the words table must not reach.
  window->mnyFrenchClick();
  EXPECT_EQ(Control<QWidget>("pDate")->findChild<QLabel*>("Label1")->text(), "Né le");
  EXPECT_EQ(windows.frmSeek->findChild<QLabel*>("Label1")->text(), "Precision");
  EXPECT_TRUE(messages.empty());
}

}  // namespace
