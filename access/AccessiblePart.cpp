/*
 * Stands in for things painted on a widget that are no widgets themselves, and keeps them in
 * lists. A part answers by calling the functions of its description, and stops calling them once
 * its owner is gone. The lists keep ids, not pointers, because Qt owns a registered interface. One
 * list goes by index and only grows until it is destroyed; the other goes by key and can drop
 * parts.
 */
#include "access/AccessiblePart.h"

AccessiblePart::AccessiblePart(QWidget* owner, Description description)
    : owner_(owner), description_(std::move(description)) {}

// The handle belongs to the top-level window and is null until the native window has been created.
QWindow* AccessiblePart::window() const {
  return owner_ ? owner_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* AccessiblePart::parent() const {
  return QAccessible::queryAccessibleInterface(owner_);
}

QString AccessiblePart::text(QAccessible::Text t) const {
  if (!isValid() || !description_.Name) return {};
  if (t == QAccessible::Name || (t == QAccessible::Value && role() == QAccessible::StaticText))
    return description_.Name();
  return {};
}

QRect AccessiblePart::rect() const {
  if (!isValid() || !description_.Place) return {};
  const QRect place = description_.Place();
  // Only the corner is moved: with the owner at (100, 50) on the screen, a place at (10, 5)
  // becomes (110, 55).
  return {owner_->mapToGlobal(place.topLeft()), place.size()};
}

QAccessible::State AccessiblePart::state() const {
  QAccessible::State state;
  state.invisible = !owner_ || !owner_->isVisible();
  state.readOnly = role() == QAccessible::StaticText;
  // This runs last, so it can overrule the flags above, and is skipped without an owner because
  // its function may hold plain pointers to it.
  if (owner_ && description_.AddState) description_.AddState(state);
  return state;
}

void* AccessiblePart::interface_cast(QAccessible::InterfaceType t) {
  if (t == QAccessible::ActionInterface && description_.Press)
    return static_cast<QAccessibleActionInterface*>(this);
  return nullptr;
}

QStringList AccessiblePart::actionNames() const {
  if (!description_.Press) return {};
  return {pressAction()};
}

void AccessiblePart::doAction(const QString& actionName) {
  if (isValid() && description_.Press && actionName == pressAction()) description_.Press();
}

// Parts have no QObject whose end would remove them from Qt's registry, so the list must do it.
AccessibleParts::~AccessibleParts() {
  for (QAccessible::Id id : ids_)
    QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* AccessibleParts::At(int index,
                                          const std::function<AccessiblePart*(int)>& make) {
  if (index < 0) return nullptr;
  // An id's position is its part's index, so the earlier parts are made as well: asking an empty
  // list for 5 makes 0 to 5.
  while (int(ids_.size()) <= index)
    ids_.push_back(QAccessible::registerAccessibleInterface(make(int(ids_.size()))));
  return QAccessible::accessibleInterface(ids_[index]);
}

int AccessibleParts::IndexOf(const QAccessibleInterface* part) const {
  for (size_t i = 0; i < ids_.size(); ++i) {
    if (QAccessible::accessibleInterface(ids_[i]) == part) return int(i);
  }
  return -1;
}

KeyedAccessibleParts::~KeyedAccessibleParts() {
  for (const auto& [key, id] : ids_)
    QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* KeyedAccessibleParts::At(qint64 key,
                                               const std::function<AccessiblePart*(qint64)>& make) {
  auto found = ids_.find(key);
  // make is called only for an unknown key; otherwise a second part would be registered and its id
  // lost.
  if (found == ids_.end())
    found = ids_.emplace(key, QAccessible::registerAccessibleInterface(make(key))).first;
  return QAccessible::accessibleInterface(found->second);
}

std::optional<qint64> KeyedAccessibleParts::KeyOf(const QAccessibleInterface* part) const {
  for (const auto& [key, id] : ids_) {
    if (QAccessible::accessibleInterface(id) == part) return key;
  }
  return std::nullopt;
}

// Pointers that At() gave for the dropped keys are dead after this.
void KeyedAccessibleParts::KeepOnly(const std::function<bool(qint64)>& kept) {
  for (auto it = ids_.begin(); it != ids_.end();) {
    if (kept(it->first)) {
      ++it;
    } else {
      QAccessible::deleteAccessibleInterface(it->second);
      // The erased iterator is no longer valid, so the loop goes on from the one erase() returns.
      it = ids_.erase(it);
    }
  }
}
