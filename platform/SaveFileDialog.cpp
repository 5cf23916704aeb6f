#include "platform/SaveFileDialog.h"

#include <QFileDialog>
#include <utility>

namespace {

SaveFileAsker& Asker() {
  static SaveFileAsker asker;
  return asker;
}

}  // namespace

QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& startPath,
                        const QString& filters, QString* chosenFilter) {
  if (Asker()) return Asker()(parent, caption, startPath, filters, chosenFilter);
  return QFileDialog::getSaveFileName(parent, caption, startPath, filters, chosenFilter);
}

SaveFileAsker SetSaveFileAsker(SaveFileAsker asker) {
  return std::exchange(Asker(), std::move(asker));
}
