/*
 * Sets the text, then fits the label to it under AutoSize.
 */
#include "components/TLabel.h"

void TLabel::SetCaption(const QString& text) {
  setText(text);
  if (AutoSize) adjustSize();
}
