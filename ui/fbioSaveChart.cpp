/*
 * Saves the chart shown as a picture or as a table of its days. The save dialog's path gets its
 * suffix from the chosen filter and goes to SaveChart, which is told the file type by nothing but
 * that path. Success keeps the folder for the next save, and a failure becomes a message.
 */
#include <QDir>

#include "components/TMultiLang.h"
#include "export/ChartExport.h"
#include "files/FilePath.h"
#include "platform/Dialogs.h"
#include "platform/SaveFileDialog.h"
#include "ui/SaveLocation.h"
#include "ui/fbio.h"
#include "ui_fbio.h"

// The chart as it is on the screen now: its pixels at the ordinary density, or its days.
void TfrmMain::mnySaveChartClick() {
  const QString filters =
      Lang->Word("dlgPngFilter") + " (*.png);;" + Lang->Word("dlgCsvFilter") + " (*.csv)";
  QString chosenFilter;
  // The viewed day is both ends of the range, as the chart is named for one day.
  const QString name = SuggestedFileName(state_.ViewDate, state_.ViewDate, u"png");
  QString path = AskSaveFileName(this, ui_->mnySaveChart->text().remove('&'),
                                 SaveStartPath(settingsPlace_, name), filters, &chosenFilter);
  if (path.isEmpty()) return;
  path = WithFilterSuffix(path, chosenFilter, QStringLiteral("png"));
  const std::optional<ChartSaveFailure> failure = SaveChart(EncodePath(path), CurrentChart());
  if (!failure) return KeepSaveFolder(settingsPlace_, path);
  using Kind = ChartSaveFailure::Kind;
  const QString native = QDir::toNativeSeparators(path);
  switch (failure->What) {
    case Kind::UnknownType:
      return ShowMessage(Lang->Word("msgSaveType").arg(native));
    // Nothing to draw and nothing to list get the same message.
    case Kind::NoPixels:
    case Kind::NoDays:
      return ShowMessage(Lang->Word("msgSaveNothing").arg(native));
    case Kind::CannotWrite:
      return ShowMessage(Lang->Word("msgSaveWrite").arg(native, failure->Reason));
  }
}
