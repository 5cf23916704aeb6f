#pragma once

#include <QPainter>
#include <QString>
#include <functional>
#include <memory>

class QPageLayout;
class QPrinter;
class QPrinterInfo;

// One print job of one page on a Qt printer, drawn in the printer's own pixels at its highest
// resolution, with no dialog. The object owns the job: destroying it aborts a job not ended.
class TPrinter {
 public:
  // A job for the given printer; a null printer stands for a missing default printer.
  static std::unique_ptr<TPrinter> OnPrinter(const QPrinterInfo& printer);
  // A job written to a PDF file, on pages of the given layout, instead of a printer.
  static std::unique_ptr<TPrinter> ToPdfFile(const QString& path, const QPageLayout& layout);

  virtual ~TPrinter();
  TPrinter(const TPrinter&) = delete;
  TPrinter& operator=(const TPrinter&) = delete;

  // Starts the job, with an empty title, and its first page. False when it cannot start; then
  // Error() says why and nothing is held.
  virtual bool BeginDoc();
  // The page's printable area in printer pixels; the canvas's origin is its top-left corner.
  virtual int PageWidth() const;
  virtual int PageHeight() const;
  QPainter& Canvas() { return canvas_; }
  // Ends the page and the job and hands it to the printing system. False when the job failed.
  virtual bool EndDoc();
  // Drops a started job, as far as the printing system lets it.
  virtual void Abort();

  // The printer's name, or the file's path.
  const QString& Name() const { return name_; }
  const QString& Error() const { return error_; }

 protected:
  TPrinter(std::unique_ptr<QPrinter> printer, QString name);
  void SetError(const QString& error) { error_ = error; }

 private:
  // The file a PDF printer writes, which a failed job must not leave behind; empty for a
  // printer's own output.
  QString OutputFile() const;

  std::unique_ptr<QPrinter> printer_;  // null when there is no printer
  QPainter canvas_;
  QString name_;
  QString error_;
};

// Where the print command's printer comes from: the default printer unless a test put another
// source in place.
using PrinterSource = std::function<std::unique_ptr<TPrinter>()>;

// A fresh job object from the current source.
std::unique_ptr<TPrinter> Printer();

// Puts another source in place and returns the one it replaces; an empty source restores the
// default printer.
PrinterSource SetPrinterSource(PrinterSource source);
