#pragma once

#include <QApplication>
#include <QCursor>
#include <QTest>
#include <vector>

#include "MainWindowFixture.h"

struct Key {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers = {};
};

inline std::vector<Key> Repeat(Qt::Key key, int times) {
  return std::vector<Key>(times, Key{key});
}

inline std::vector<Key> operator+(std::vector<Key> a, const std::vector<Key>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Each key goes where a user's would: to the focused control, else to the window.
inline void Press(QWidget* window, const std::vector<Key>& keys) {
  for (const Key& k : keys) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QTest::keyClick(target, k.key, k.modifiers);
  }
}

// The mouse is kept off the windows: a chart under it reads the mouse's day after each redraw.
class KeyboardTest : public MainWindowTest {
 protected:
  void Show(QWidget* shown) {
    QCursor::setPos(0, 0);
    shown->show();
    shown->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
  }
};
