/*
 * Asks for a path to save to, through Qt's file dialog or through an asker put in its place. The
 * replacement lives in one static slot that is looked up at each call, so a swap takes effect from
 * the next question on. The extension for a bare name is read out of the filter text, both for the
 * dialog and for callers that complete a path themselves.
 */
#include "platform/SaveFileDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <utility>

namespace {

SaveFileAsker& Asker() {
  static SaveFileAsker asker;
  return asker;
}

}  // namespace

QString FilterSuffix(const QString& filter) {
  // Takes the first pattern only: "Pictures (*.png *.jpg)" gives "png", "All files (*)" gives an
  // empty text.
  static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
  return pattern.match(filter).captured(1);
}

QString WithFilterSuffix(const QString& path, const QString& filter, const QString& fallback) {
  if (!QFileInfo(path).suffix().isEmpty()) return path;
  const QString suffix = FilterSuffix(filter);
  return path + '.' + (suffix.isEmpty() ? fallback : suffix);
}

// The dialog gives a bare name the chosen filter's extension itself, before it asks whether to
// replace a file of that name.
QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& startPath,
                        const QString& filters, QString* chosenFilter) {
  if (Asker()) return Asker()(parent, caption, startPath, filters, chosenFilter);
  QFileDialog dialog(parent, caption, startPath, filters);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // filterSelected reports only later changes, so the filter selected at the start is applied
  // here.
  dialog.setDefaultSuffix(FilterSuffix(dialog.selectedNameFilter()));
  QObject::connect(
      &dialog, &QFileDialog::filterSelected, &dialog,
      [&dialog](const QString& filter) { dialog.setDefaultSuffix(FilterSuffix(filter)); });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  // Reached only after a choice: a cancelled dialog leaves chosenFilter untouched.
  if (chosenFilter) *chosenFilter = dialog.selectedNameFilter();
  return dialog.selectedFiles().constFirst();
}

SaveFileAsker SetSaveFileAsker(SaveFileAsker asker) {
  return std::exchange(Asker(), std::move(asker));
}
