#include "platform/Dialogs.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Through the window system, where a modal box holds clicks back, not to the widget itself.
void Click(QWidget* button) {
  QTest::mouseClick(button->window()->windowHandle(), Qt::LeftButton, {},
                    button->mapTo(button->window(), button->rect().center()));
}

// While the message box is open, clicks on a window of the program's family are held back and
// clicks on a window of its own, as the notification icon has, still arrive.
TEST(ShowMessage, HoldsTheActiveWindowsFamilyButNotAWindowOfItsOwn) {
  QWidget main;
  auto* mainButton = new QPushButton("main", &main);
  QWidget dialog(&main, Qt::Window);
  auto* dialogButton = new QPushButton("dialog", &dialog);
  QPushButton tray("tray");
  int mainClicks = 0, dialogClicks = 0, trayClicks = 0;
  QObject::connect(mainButton, &QPushButton::clicked, [&] { ++mainClicks; });
  QObject::connect(dialogButton, &QPushButton::clicked, [&] { ++dialogClicks; });
  QObject::connect(&tray, &QPushButton::clicked, [&] { ++trayClicks; });
  tray.show();
  main.show();
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

  bool boxShown = false;
  QTimer::singleShot(0, [&] {
    QWidget* box = QApplication::activeModalWidget();
    boxShown = box != nullptr;
    for (QPushButton* button : {mainButton, dialogButton, &tray})
      Click(button);
    if (box) box->close();
  });
  QTimer guard;  // a box that stayed open fails the test instead of hanging it
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] {
    if (QWidget* box = QApplication::activeModalWidget()) box->close();
  });
  guard.start(5000);
  ShowMessage("Arguments too complex");

  EXPECT_TRUE(boxShown);
  EXPECT_EQ(mainClicks, 0);
  EXPECT_EQ(dialogClicks, 0);
  EXPECT_EQ(trayClicks, 1);
}

// To a screen reader only OK reads as focused, not the row of buttons that hands it the keyboard.
TEST(ShowMessage, ReadsAsFocusedOnlyOnItsButton) {
  QWidget main;
  main.show();
  main.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  std::vector<std::pair<QString, bool>> focused;
  QTimer::singleShot(0, [&] {
    QWidget* box = QApplication::activeModalWidget();
    if (!box) return;
    auto* ok = box->findChild<QPushButton*>();
    EXPECT_TRUE(QTest::qWaitFor([ok] { return ok && ok->hasFocus(); }));
    for (QWidget* part :
         {static_cast<QWidget*>(box->findChild<QDialogButtonBox*>()), static_cast<QWidget*>(ok)}) {
      if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(part))
        focused.emplace_back(part->metaObject()->className(), accessible->state().focused);
    }
    box->close();
  });
  ShowMessage("Arguments too complex");
  const std::vector<std::pair<QString, bool>> expected{{"QDialogButtonBox", false},
                                                       {"QPushButton", true}};
  EXPECT_EQ(focused, expected);
}

}  // namespace
