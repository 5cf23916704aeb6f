#pragma once

#include <QAccessible>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <vector>

// A part of a control that is no widget of its own (a status panel, a close button painted on a
// title bar) as a screen reader sees it: a role, a name, a place and, when it has one, a press.
class AccessiblePart : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  struct Description {
    QAccessible::Role Role = QAccessible::StaticText;
    std::function<QString()> Name;
    std::function<QRect()> Place;                       // in the owner's pixels
    std::function<void()> Press;                        // none: the part cannot be pressed
    std::function<void(QAccessible::State&)> AddState;  // what else the part's state says
  };

  AccessiblePart(QWidget* owner, Description description);

  bool isValid() const override { return !owner_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return description_.Role; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType t) override;

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<QWidget> owner_;
  Description description_;
};

// The parts of one control, each registered once so that a screen reader keeps finding the same
// one; they go with the list.
class AccessibleParts {
 public:
  AccessibleParts() = default;
  AccessibleParts(const AccessibleParts&) = delete;
  AccessibleParts& operator=(const AccessibleParts&) = delete;
  ~AccessibleParts();

  // Part i, made by `make` the first time it is asked for.
  QAccessibleInterface* At(int index, const std::function<AccessiblePart*(int)>& make);
  int IndexOf(const QAccessibleInterface* part) const;

 private:
  std::vector<QAccessible::Id> ids_;
};

// Parts known by a key rather than a place, such as the days of a chart that moves through time:
// the part of a key is registered once and stays the same one while the key is in use, so that a
// screen reader hears a move to another key as a move to another part.
class KeyedAccessibleParts {
 public:
  KeyedAccessibleParts() = default;
  KeyedAccessibleParts(const KeyedAccessibleParts&) = delete;
  KeyedAccessibleParts& operator=(const KeyedAccessibleParts&) = delete;
  ~KeyedAccessibleParts();

  // The part of `key`, made by `make` the first time it is asked for.
  QAccessibleInterface* At(qint64 key, const std::function<AccessiblePart*(qint64)>& make);
  std::optional<qint64> KeyOf(const QAccessibleInterface* part) const;
  // Lets go of the parts whose keys are not kept.
  void KeepOnly(const std::function<bool(qint64)>& kept);

 private:
  std::map<qint64, QAccessible::Id> ids_;
};
