#include "access/AccessibleChart.h"

#include "components/TImage.h"

AccessibleChart::AccessibleChart(TImage* image) : QAccessibleWidget(image, QAccessible::Chart) {}

QString AccessibleChart::text(QAccessible::Text t) const {
  if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
    return QStringLiteral("Chart");
  // Not the hint: it holds the readout only while the mouse is over the chart.
  if (t == QAccessible::Description) return widget()->accessibleDescription();
  return QAccessibleWidget::text(t);
}
