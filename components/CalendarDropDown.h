#pragma once

#include <QDate>
#include <QFrame>

class QCalendarWidget;

// The month calendar a date field drops down, just below the field and aligned to its left edge.
// A day picked with the mouse, or with the arrow keys and Return, is reported; Esc, F4, Alt+Up
// or a click elsewhere closes it without a pick.
class CalendarDropDown : public QFrame {
  Q_OBJECT

 public:
  CalendarDropDown(QWidget* field, QDate first, QDate last);

  void ShowFor(QDate date);
  QCalendarWidget* Calendar() const { return calendar_; }

 signals:
  void Picked(QDate date);
  void Closed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void Pick(QDate date);
  void TellSelectedDay();

  QWidget* field_;
  QCalendarWidget* calendar_;
};
