#pragma once

#include <QLabel>

// A label that, while AutoSize is on, takes the size of its text each time its caption is set.
// A parent narrower than the text cuts it at the parent's edge.
class TLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TLabel(QWidget* parent = nullptr) : QLabel(parent) {}

  bool AutoSize = true;
  void SetCaption(const QString& text);
};
