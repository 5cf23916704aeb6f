#pragma once

// The Reminders window (UfReminders.ui). Names whose meaning is not plain:
//   chkEnabled     reminders on or off
//   spnDaysAhead, edTime  how many days ahead, and the time of day the reminders come
//   lstWhom        the Birth Date and each person of People, ticked when reminded of
//   rbAny, rbMultiple  every critical day, or only those of two cycles or more
//   chkAutostart   the program starts with the session, in the notification area
//   MarsCaption1   the gradient title bar the window paints itself

#include <cstdint>
#include <memory>

#include "components/TForm.h"
#include "settings/RemindersSection.h"

namespace Ui {
class frmReminders;
}
class DialogPattern;
class TMultiLang;
class TfrmMain;

// Made at its first use, hidden; Options > Reminders... shows it with the settings in force.
// OK applies what it shows and hides it, Cancel and Esc only hide it.
class TfrmReminders : public TForm {
  Q_OBJECT

 public:
  explicit TfrmReminders(TfrmMain& main, QWidget* parent = nullptr);
  ~TfrmReminders() override;

  void SetLanguage(uint8_t index);
  // The settings the window shows.
  ReminderSettings Shown() const;

  void btOKClick();
  void setVisible(bool visible) override;

 private:
  void ShowSettings(const ReminderSettings& settings);

  std::unique_ptr<Ui::frmReminders> ui_;
  TfrmMain& main_;
  TMultiLang* Lang = nullptr;
  DialogPattern* pattern_ = nullptr;
  bool autostartShown_ = false;
  int meRow_ = -1;  // the row of the Birth Date when no person of People has it
};
