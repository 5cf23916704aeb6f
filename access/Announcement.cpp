#include "access/Announcement.h"

#include <QAccessible>
#include <QObject>
#include <QWidget>

#include "access/AccessiblePart.h"

namespace {

// The notifications of one window, each a part of its own, so that a screen reader still reads
// each one's words when the next has followed at once.
class Announcer : public QObject {
 public:
  explicit Announcer(QWidget* window) : QObject(window), window_(window) {}

  void Tell(const QString& text) {
    const qint64 key = ++told_;
    // A screen reader reads a notification when told of it; the last few are kept for it.
    constexpr qint64 kKept = 4;
    parts_.KeepOnly([key](qint64 kept) { return kept > key - kKept; });
    QWidget* window = window_;
    QAccessibleInterface* part = parts_.At(key, [window, text](qint64) {
      return new AccessiblePart(window,
                                {QAccessible::Notification, [text] { return text; }, {}, {}, {}});
    });
    QAccessibleEvent shown(part, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
  }

 private:
  QWidget* window_;
  qint64 told_ = 0;
  KeyedAccessibleParts parts_;
};

}  // namespace

void Announce(QWidget* window, const QString& text) {
  if (!window || text.isEmpty() || !QAccessible::isActive()) return;
  window = window->window();
  Announcer* announcer = nullptr;
  for (QObject* child : window->children()) {
    if ((announcer = dynamic_cast<Announcer*>(child))) break;
  }
  if (!announcer) announcer = new Announcer(window);
  announcer->Tell(text);
}
