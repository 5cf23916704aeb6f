#include "platform/TPrinter.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/PrinterState.h"
#include "support/ScopedSeam.h"

namespace {

struct StateCase {
  const char* what;
  PrinterState state;
  QString error;  // with "%1" for the job's name; empty when the job prints
};

// Found by the test framework, which then shows the case by its words in failure messages.
void PrintTo(const StateCase& c, std::ostream* os) {
  *os << c.what;
}

class PrinterStateAtBegin : public testing::TestWithParam<StateCase> {
 protected:
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }

  QTemporaryDir folder;
};

// The printing system is asked before every job, one written to a file as well; a printer it
// says cannot print gets no job and leaves no output.
TEST_P(PrinterStateAtBegin, DecidesWhetherTheJobStarts) {
  const StateCase& c = GetParam();
  QStringList asked;
  // The query records each name it is asked about, and lasts as long as this object.
  const ScopedSeam<PrinterStateQuery> printers(SetPrinterStateQuery, [&](const QString& name) {
    asked << name;
    return c.state;
  });
  const QString pdf = folder.filePath("page.pdf");
  std::unique_ptr<TPrinter> job = TPrinter::ToPdfFile(
      pdf, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));

  const bool begun = job->BeginDoc();

  // Joined into one text, so a second question would fail this as surely as a wrong name. For a
  // job to a file the name is the file's path.
  EXPECT_EQ(asked.join(", ").toStdString(), pdf.toStdString()) << "the printers asked about";
  if (c.error.isEmpty()) {
    ASSERT_TRUE(begun) << job->Error().toStdString();
    job->Canvas().fillRect(0, 0, 10, 10, Qt::black);
    EXPECT_TRUE(job->EndDoc()) << job->Error().toStdString();
    EXPECT_TRUE(QFile::exists(pdf));
  } else {
    EXPECT_FALSE(begun);
    EXPECT_EQ(job->Error().toStdString(), c.error.arg(pdf).toStdString());
    // The job goes first, so that a file written only as it is destroyed would be seen too.
    job.reset();
    EXPECT_FALSE(QFile::exists(pdf));
  }
}

INSTANTIATE_TEST_SUITE_P(
    States, PrinterStateAtBegin,
    testing::Values(StateCase{"takes jobs", PrinterState::TakesJobs, {}},
                    StateCase{"refuses jobs", PrinterState::NotAccepting,
                              "Cannot print: the printer \"%1\" is not accepting jobs."},
                    StateCase{"stopped", PrinterState::Stopped,
                              "Cannot print: the printer \"%1\" is stopped."}));

}  // namespace
