#pragma once

// The seek dialog (UfSeek.ui). Names whose meaning is not plain:
//   RPrecision     the precision knob: how near each level a found day must lie
//   Seek           the group of the four target levels
//   sbPhy, sbEmo, sbInt, sbtui  the Physical, Emotional, Intellectual and Intuitional levels
//   lblPhy, lblEmo, lblInt, lbltui  the levels in percent beside them; lblPrecision the knob's
//   Label1         the caption "Precision" before the knob
//   lblPh, Label2, Label3, Label4  the cycles' names before the scroll bars
//   HemisphereButton1  the "Seek" button: runs the search; hbtFinish hides the dialog
//   MarsCaption1   the gradient title bar the dialog paints itself

#include <QSize>
#include <memory>

#include "components/TForm.h"
#include "model/TDateTime.h"

namespace Ui {
class frmSeek;
}
class DialogPattern;
class TSeekTarget;

// The seek dialog: a precision knob and four target levels for the day search, which moves the
// main window's look-for date and chart to the next day that matches. Created once, hidden; the
// File menu shows it, Finish and the frame's close button hide it again. Its controls keep their
// positions for the whole run.
class TfrmSeek : public TForm {
  Q_OBJECT

 public:
  // The smallest outer size the user can drag the frame to: its title bar and caption buttons.
  static constexpr QSize kMinimumSize{112, 27};

  explicit TfrmSeek(TSeekTarget& target, QWidget* parent = nullptr);
  ~TfrmSeek() override;

  void RPrecisionChange();
  void sbPhyChange();
  void sbEmoChange();
  void sbIntChange();
  void sbtuiChange();
  void HemisphereButton1Click();
  void hbtFinishClick();
  void setVisible(bool visible) override;

 private:
  void SetUpControls();
  void ConnectEvents();
  void AnnounceFound(TDateTime day);

  std::unique_ptr<Ui::frmSeek> ui_;
  TSeekTarget& target_;
  DialogPattern* pattern_ = nullptr;
};
