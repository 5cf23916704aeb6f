/*
 * Shows a painted chart to a screen reader as a list of the parts the image names at the moment.
 * An index is a place in the present list, while a key is what a registered part is kept by, so
 * one day can stand at different indexes over time. child() goes from index to key, and
 * indexOfChild() from part to key to present index.
 */
#include "access/AccessibleChart.h"

#include <algorithm>

#include "components/TImage.h"

namespace {

// Look the part up afresh for each use instead of keeping the pointer, since the list changes with
// the chart; null means the key is not shown.
const TImage::ReadPart* PartOf(const TImage* image, qint64 key) {
  const QList<TImage::ReadPart>& parts = image->ReadParts();
  const auto found = std::find_if(parts.begin(), parts.end(),
                                  [key](const TImage::ReadPart& part) { return part.Key == key; });
  return found == parts.end() ? nullptr : &*found;
}

}  // namespace

AccessibleChart::AccessibleChart(TImage* image) : QAccessibleWidget(image, QAccessible::Chart) {}

TImage* AccessibleChart::Image() const {
  return static_cast<TImage*>(widget());
}

QString AccessibleChart::text(QAccessible::Text t) const {
  // Not the hint: it holds the readout only while the mouse is over the chart.
  if (t == QAccessible::Description) return Image()->Description();
  return QAccessibleWidget::text(t);
}

int AccessibleChart::childCount() const {
  return int(Image()->ReadParts().size());
}

// A call can delete parts handed out earlier whose keys have left the chart, so do not hold on to
// them across calls.
QAccessibleInterface* AccessibleChart::child(int index) const {
  TImage* image = Image();
  const QList<TImage::ReadPart>& parts = image->ReadParts();
  if (index < 0 || index >= parts.size()) return nullptr;
  // Days no longer shown are let go, so that a chart stepped through the years keeps few parts.
  days_.KeepOnly([image](qint64 key) { return PartOf(image, key) != nullptr; });
  // The functions hold the key, not the index: a part that moves from index 5 to 4 still finds its
  // own name and place.
  return days_.At(parts[index].Key, [image](qint64 key) {
    auto name = [image, key] {
      const TImage::ReadPart* part = PartOf(image, key);
      return part ? part->Name : QString();
    };
    auto place = [image, key] {
      const TImage::ReadPart* part = PartOf(image, key);
      return part ? part->Place : QRect();
    };
    auto addState = [image, key](QAccessible::State& state) {
      state.invisible = state.invisible || !PartOf(image, key);
      state.focusable = true;
      const std::optional<int> keyed = image->KeyedPart();
      // value() gives a default part for an index outside the list, where at() would assert.
      state.focused = image->hasFocus() && keyed && image->ReadParts().value(*keyed).Key == key;
    };
    return new AccessiblePart(image, {QAccessible::ListItem, name, place, {}, addState});
  });
}

int AccessibleChart::indexOfChild(const QAccessibleInterface* child) const {
  const std::optional<qint64> key = days_.KeyOf(child);
  if (!key) return -1;
  const QList<TImage::ReadPart>& parts = Image()->ReadParts();
  for (int i = 0; i < parts.size(); ++i) {
    if (parts[i].Key == *key) return i;
  }
  // A part still registered but whose day has left the chart ends here too.
  return -1;
}

QAccessibleInterface* AccessibleChart::focusChild() const {
  const std::optional<int> keyed = Image()->KeyedPart();
  return keyed && Image()->hasFocus() ? child(*keyed) : nullptr;
}
