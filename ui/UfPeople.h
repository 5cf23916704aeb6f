#pragma once

// The People window (UfPeople.ui). Names whose meaning is not plain:
//   lstPeople      the people kept, each with the birth date in the date fields' format
//   edName, dtBirth  the name and birth date of a person to add
//   btAdd, btRemove, btUse  add that person, remove the selected one, make the selected one's
//                  birth date the main window's Birth Date
//   lblMessage     why the last command was refused, in the window rather than a box
//   lblComp..., val...  the selected person's compatibility with the Birth Date, per cycle
//   MarsCaption1   the gradient title bar the window paints itself

#include <cstdint>
#include <memory>

#include "components/TForm.h"
#include "model/Compatibility.h"
#include "settings/PeopleSection.h"

namespace Ui {
class frmPeople;
}
class DialogPattern;
class TMultiLang;
class TPeopleHost;

// Created once, hidden; File > People... shows it and the close button or Esc hides it again.
// Return uses the selected person, unless the focus is on a button, which Return presses.
class TfrmPeople : public TForm {
  Q_OBJECT

 public:
  explicit TfrmPeople(TPeopleHost& host, QWidget* parent = nullptr);
  ~TfrmPeople() override;

  void SetLanguage(uint8_t index);
  // The selected person's compatibility with the Birth Date, shown anew after it changed.
  void ShowCompatibility();

  void btAddClick();
  void btRemoveClick();
  void btUseClick();
  void setVisible(bool visible) override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetUpControls();
  void PlaceFirstTime();
  void ConnectEvents();
  void ShowPeople(int selected);
  void Refuse(const char* wordName);
  void Tell(const char* wordName, const Person& person);
  Compatibility CompatibilityWith(int row) const;
  void DescribePeople();
  int Selected() const;

  std::unique_ptr<Ui::frmPeople> ui_;
  TPeopleHost& host_;
  TMultiLang* Lang = nullptr;
  DialogPattern* pattern_ = nullptr;
};
