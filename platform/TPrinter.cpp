/*
 * Runs a print job by tying a QPainter to a QPrinter: BeginDoc opens the painter on the printer,
 * the caller draws on the canvas, and EndDoc or Abort closes it. Whether the painter is active is
 * the only record of a running job. A failure to begin or end leaves its message in error_, and a
 * failed or aborted PDF job also has its file removed.
 */
#include "platform/TPrinter.h"

#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/PrinterState.h"

namespace {

PrinterSource& CurrentSource() {
  static PrinterSource source;
  return source;
}

std::unique_ptr<QPrinter> HighResolutionPrinter(const QPrinterInfo& info) {
  auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  printer->setColorMode(QPrinter::Color);
  printer->setDocName(QString());
  return printer;
}

}  // namespace

TPrinter::TPrinter(std::unique_ptr<QPrinter> printer, QString name)
    : printer_(std::move(printer)), name_(std::move(name)) {}

// A virtual call made here reaches TPrinter's own Abort, not an override, since the derived part
// is already destroyed. After a finished EndDoc the painter is inactive and Abort does nothing.
TPrinter::~TPrinter() {
  Abort();
}

std::unique_ptr<TPrinter> TPrinter::OnPrinter(const QPrinterInfo& printer) {
  // The constructor is protected, out of reach of std::make_unique, hence the plain new. A null
  // QPrinter is kept so that BeginDoc can report the missing printer.
  if (printer.isNull()) return std::unique_ptr<TPrinter>(new TPrinter(nullptr, {}));
  return std::unique_ptr<TPrinter>(
      new TPrinter(HighResolutionPrinter(printer), printer.printerName()));
}

std::unique_ptr<TPrinter> TPrinter::ToPdfFile(const QString& path, const QPageLayout& layout) {
  auto printer = HighResolutionPrinter(QPrinterInfo());
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(path);
  printer->setPageLayout(layout);
  return std::unique_ptr<TPrinter>(new TPrinter(std::move(printer), path));
}

bool TPrinter::BeginDoc() {
  if (!printer_) {
    error_ = QStringLiteral("Cannot print: there is no default printer.");
    return false;
  }
  // A printer that refuses the job would drop it, and a stopped one would hold it unprinted,
  // both without a word.
  switch (AskPrinterState(name_)) {
    case PrinterState::NotAccepting:
      error_ = QStringLiteral("Cannot print: the printer \"%1\" is not accepting jobs.").arg(name_);
      return false;
    case PrinterState::Stopped:
      error_ = QStringLiteral("Cannot print: the printer \"%1\" is stopped.").arg(name_);
      return false;
    case PrinterState::TakesJobs:
      break;
  }
  // begin() is tried only on a valid printer, and it starts both the job and the first page.
  if (!printer_->isValid() || !canvas_.begin(printer_.get())) {
    error_ = OutputFile().isEmpty()
                 ? QStringLiteral(
                       "Cannot print: the print job could not be started on the "
                       "printer \"%1\".")
                       .arg(name_)
                 : QStringLiteral("Cannot print: the file \"%1\" could not be written.").arg(name_);
    return false;
  }
  return true;
}

int TPrinter::PageWidth() const {
  return printer_ ? printer_->width() : 0;
}

int TPrinter::PageHeight() const {
  return printer_ ? printer_->height() : 0;
}

bool TPrinter::EndDoc() {
  // An engine that failed while the page was drawn says so in its state, one that cannot hand
  // the job over when it ends.
  const bool drawn = canvas_.isActive() && printer_->printerState() != QPrinter::Error;
  // Kept apart from the test above so that the painter is ended even after a drawing error; the
  // printer's state has to be read before that. Both tests ask isActive() first, so without a job,
  // or without a printer, this falls through to the error.
  const bool ended = canvas_.isActive() && canvas_.end();
  if (drawn && ended) return true;
  error_ = QStringLiteral("Cannot print: the printer \"%1\" did not take the job.").arg(name_);
  if (!OutputFile().isEmpty()) QFile::remove(OutputFile());
  return false;
}

void TPrinter::Abort() {
  if (!canvas_.isActive()) return;
  // Where the printing system cannot drop a started job, ending it is the only way to let go.
  printer_->abort();
  canvas_.end();
  if (!OutputFile().isEmpty()) QFile::remove(OutputFile());
}

// Empty also without a printer, so callers may use it in any state.
QString TPrinter::OutputFile() const {
  if (!printer_ || printer_->outputFormat() != QPrinter::PdfFormat) return {};
  return printer_->outputFileName();
}

std::unique_ptr<TPrinter> Printer() {
  if (CurrentSource()) return CurrentSource()();
  return TPrinter::OnPrinter(QPrinterInfo::defaultPrinter());
}

PrinterSource SetPrinterSource(PrinterSource source) {
  return std::exchange(CurrentSource(), std::move(source));
}
