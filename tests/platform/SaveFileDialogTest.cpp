/*
 * Checks how a save name gets its extension, first in WithFilterSuffix alone and then through the
 * real dialog. AskSaveFileName does not return until the dialog closes, so the second test sets a
 * timer beforehand that types the name, answers the question and lets the call finish.
 */
#include "platform/SaveFileDialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

namespace {

struct SuffixCase {
  const char* path;
  const char* filter;
  const char* fallback;
  const char* expected;
};

TEST(SaveFileNames, ABareNameTakesTheChosenFiltersExtension) {
  // An extension already there wins over the filter, and a dot in a folder's name is not one:
  // /a.b/chart becomes /a.b/chart.svg, from the first of the filter's two patterns. With no
  // filter, or one of plain *, the fallback is used.
  for (const SuffixCase& c : {
           SuffixCase{"/a/chart", "PNG picture (*.png)", "png", "/a/chart.png"},
           SuffixCase{"/a/chart", "CSV table (*.csv)", "png", "/a/chart.csv"},
           SuffixCase{"/a/chart.png", "CSV table (*.csv)", "png", "/a/chart.png"},
           SuffixCase{"/a.b/chart", "SVG drawing (*.svg *.svgz)", "png", "/a.b/chart.svg"},
           SuffixCase{"/a/chart", "", "ics", "/a/chart.ics"},
           SuffixCase{"/a/chart", "All files (*)", "png", "/a/chart.png"},
       }) {
    EXPECT_EQ(WithFilterSuffix(c.path, c.filter, c.fallback), c.expected) << c.path << c.filter;
  }
}

// The dialog itself gives a bare name the chosen extension, so it asks before an existing file of
// that name is replaced, as it does for a name typed whole.
TEST(SaveFileDialog, ABareNameOverAFileOfThatNameIsAskedAbout) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QFile existing(folder.filePath("my chart.png"));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.close();

  // Stays empty if no question comes, which fails the check on it below.
  QString asked;
  // The name typed, then Save; Yes to the question that follows, if any.
  QTimer::singleShot(200, [&asked] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(QStringLiteral("my chart"));
    // Set before accept(), which may not return while the question is open. The guarded pointer
    // turns null if the dialog has been destroyed by then.
    QTimer::singleShot(200, [&asked, dialog = QPointer<QDialog>(dialog)] {
      auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!question) {
        // Without a question the dialog may still be open; closing it keeps the test from hanging.
        if (dialog) dialog->reject();
        return;
      }
      asked = question->text();
      question->button(QMessageBox::Yes)->click();
    });
    dialog->accept();
  });
  QString chosen;
  const QString path =
      AskSaveFileName(nullptr, QStringLiteral("Save"), folder.filePath("Ondulor.png"),
                      QStringLiteral("PNG picture (*.png);;CSV table (*.csv)"), &chosen);
  EXPECT_TRUE(asked.contains(QStringLiteral("my chart.png"))) << asked.toStdString();
  EXPECT_EQ(path, folder.filePath("my chart.png"));
  // Nobody touched the filter, so the first of the two is reported.
  EXPECT_EQ(chosen, QStringLiteral("PNG picture (*.png)"));
}

}  // namespace
