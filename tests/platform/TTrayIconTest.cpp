/*
 * Drives TTrayIcon without a notification area by emitting the activated signal of its
 * QSystemTrayIcon directly. The fixture builds a two-item menu and counts how often each item is
 * triggered, while a message handler collects what Qt says. The tests check the set-up icon, which
 * activations run the first item, and that a menu already deleted is left alone.
 */
#include "platform/TTrayIcon.h"

#include <gtest/gtest.h>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QStringList>
#include <QSystemTrayIcon>
#include <functional>

namespace {

QIcon SomeIcon() {
  QPixmap picture(16, 16);
  picture.fill(Qt::red);
  return picture;
}

struct TrayFixture : testing::Test {
  // What Qt says while the icon is made and used.
  static QStringList& Said() {
    static QStringList said;
    return said;
  }
  // Declared before the icon, so the handler is in place while the icon is made. Moved below it,
  // messages from the icon's constructor would be missed.
  QtMessageHandler previousHandler = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& message) { Said() << message; });
  TrayFixture() {
    connect(first, [this] { ++firstRuns; });
    connect(second, [this] { ++secondRuns; });
  }
  static void connect(QAction* action, std::function<void()> run) {
    QObject::connect(action, &QAction::triggered, run);
  }
  QObject owner;
  QMenu menu;
  // The order matters: the item added first is the one a double click runs and the menu shows as
  // default.
  QAction* first = menu.addAction("&Restore");
  QAction* second = menu.addAction("&Quit");
  TTrayIcon* tray = new TTrayIcon(SomeIcon(), &menu, &owner);
  int firstRuns = 0, secondRuns = 0;
  ~TrayFixture() override {
    // Put back before the members are destroyed, so what Qt says during that goes to the earlier
    // handler.
    qInstallMessageHandler(previousHandler);
    Said().clear();
  }
};

// The test platform has no notification area and none can come: the icon is set up but not
// shown, and nothing is said.
TEST_F(TrayFixture, SetsUpTheIconWithItsMenuAndNoTooltipSilently) {
  QSystemTrayIcon* icon = tray->SystemIcon();
  // Compared with what Qt reports rather than with false, so it also holds on a desktop that has a
  // notification area.
  EXPECT_EQ(icon->isVisible(), QSystemTrayIcon::isSystemTrayAvailable());
  EXPECT_EQ(Said(), QStringList());
  EXPECT_FALSE(icon->icon().isNull());
  EXPECT_TRUE(icon->toolTip().isEmpty());
  EXPECT_EQ(icon->contextMenu(), &menu);
  EXPECT_EQ(menu.defaultAction(), first) << "drawn bold as the default item";
}

struct Activation {
  bool hostReportsDoubleClicks;
  QSystemTrayIcon::ActivationReason reason;
  // How often the first item is expected to run, against the fixture's counter of the same name.
  int firstRuns;
};

class TrayActivation : public TrayFixture, public testing::WithParamInterface<Activation> {};

// A host that reports double clicks restores on one only; a StatusNotifierItem host, which
// cannot, restores on its "activate" (a Trigger).
TEST_P(TrayActivation, ADoubleClickOrElseTheHostsActivateRunsTheFirstItem) {
  // A second icon on the same menu, as the fixture's own uses the default for double clicks. Only
  // this one is sent the signal.
  TTrayIcon* hostTray =
      new TTrayIcon(SomeIcon(), &menu, &owner, GetParam().hostReportsDoubleClicks);
  emit hostTray->SystemIcon()->activated(GetParam().reason);
  EXPECT_EQ(firstRuns, GetParam().firstRuns);
  EXPECT_EQ(secondRuns, 0);
}

INSTANTIATE_TEST_SUITE_P(Reasons, TrayActivation,
                         testing::Values(Activation{true, QSystemTrayIcon::DoubleClick, 1},
                                         Activation{true, QSystemTrayIcon::Trigger, 0},
                                         Activation{true, QSystemTrayIcon::Context, 0},
                                         Activation{true, QSystemTrayIcon::MiddleClick, 0},
                                         Activation{false, QSystemTrayIcon::Trigger, 1},
                                         Activation{false, QSystemTrayIcon::Context, 0},
                                         Activation{false, QSystemTrayIcon::MiddleClick, 0}));

TEST(TTrayIcon, ADoubleClickAfterTheMenuHasGoneDoesNothing) {
  QObject owner;
  auto* menu = new QMenu;
  menu->addAction("&Restore");
  TTrayIcon tray(QIcon(), menu, &owner);
  // The icon still exists, but its menu and the item it would run are gone. Reaching the end
  // without a crash is the whole check.
  delete menu;
  emit tray.SystemIcon()->activated(QSystemTrayIcon::DoubleClick);
}

}  // namespace
