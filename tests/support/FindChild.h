#pragma once

#include <gtest/gtest.h>

#include <QObject>

// The child of parent with the given object name and type; a missing one fails the test and
// gives nullptr.
template <typename T>
T* Child(const QObject* parent, const char* name) {
  T* child = parent->findChild<T*>(name);
  EXPECT_NE(child, nullptr) << name;
  return child;
}
