#pragma once

// The long view: a resizable window with a span of 7 to 366 days around the main chart's viewed
// day. Names whose meaning is not plain:
//   spnDays        the span in days
//   chk...         a curve shown or hidden; the three secondary cycles are off at first
//   cmbPalette     Standard or Colour-blind safe
//   cmbSecond      a second person from People, or nobody
//   chkShadeCritical  the critical days' columns shaded
//   lblReadout     the pointed day, its levels and its critical cycles
//   btSaveAs, btPrint  the picture or table to a file, the page to a printer with a preview

#include <QPointer>
#include <array>
#include <cstdint>
#include <memory>

#include "components/TForm.h"
#include "export/LongViewPainter.h"
#include "export/LongViewScene.h"
#include "settings/LongViewSection.h"

class DialogPattern;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TLongViewChart;
class TLongViewHost;
class TMarsCaption;
class TMultiLang;
class QPrinter;

class TfrmLongView : public TForm {
  Q_OBJECT

 public:
  explicit TfrmLongView(TLongViewHost& host, QWidget* parent = nullptr);
  ~TfrmLongView() override;

  void SetLanguage(uint8_t index);
  // The main window's dates or people changed: drawn again when they change what it shows.
  void Follow();

  // What [LongView] keeps, and the window made so; Open tells whether it is shown.
  LongViewSettings Settings() const;
  void ApplySettings(const LongViewSettings& settings);

  TLongViewChart* Chart() const { return chart_; }
  // The readout's text, as the screen reader gets it.
  QString ReadoutText() const;
  void btSaveAsClick();
  void btPrintClick();
  // The page as the print draws it.
  void PaintPage(QPrinter& printer);

 protected:
  void setVisible(bool visible) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void SetUpControls();
  void PlaceFirstTime();
  void ConnectEvents();
  void ShowPeople();
  void SceneChanged();
  void ShowReadout(bool byKeyboard = false);
  LongViewScene SceneFromControls() const;
  LongViewTexts Texts() const;
  QString SuggestedName() const;

  TLongViewHost& host_;
  TMultiLang* Lang = nullptr;
  TMarsCaption* MarsCaption1 = nullptr;
  QSpinBox* spnDays = nullptr;
  std::array<QCheckBox*, kCurveCount> curveChecks_{};
  QComboBox* cmbPalette = nullptr;
  QComboBox* cmbSecond = nullptr;
  QCheckBox* chkShadeCritical = nullptr;
  QLabel* lblReadout = nullptr;
  QPushButton* btSaveAs = nullptr;
  QPushButton* btPrint = nullptr;
  TLongViewChart* chart_ = nullptr;
  QString secondName_;  // the chosen person, kept while the list is refilled
  DialogPattern* pattern_ = nullptr;
  bool placeRemembered_ = false;
};
