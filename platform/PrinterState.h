#pragma once

#include <QString>
#include <functional>

// What the printing system says of a printer before a job is sent to it.
enum class PrinterState {
  TakesJobs,     // or the printing system could not be asked
  NotAccepting,  // it refuses new jobs
  Stopped,       // it would hold a job without printing it
};

// The state from a CUPS destination's options "printer-is-accepting-jobs" ("true" or "false")
// and "printer-state" (3 idle, 4 printing, 5 stopped); an option that is missing (null) says
// nothing against the printer.
PrinterState PrinterStateFromOptions(const char* acceptingJobs, const char* printerState);

// Asks the printing system about a printer by the name Qt gives it ("queue" or
// "queue/instance"), or the current query when a test put one in place. TakesJobs where there
// is no printing system to ask (no CUPS in the build or on the system) or it does not know the
// printer: the job itself then reports what goes wrong.
PrinterState AskPrinterState(const QString& printerName);

// What tests stand in for the printing system, so that none of them asks the real one.
using PrinterStateQuery = std::function<PrinterState(const QString& printerName)>;

// Puts another query in place and returns the one it replaces; an empty query restores the
// printing system's.
PrinterStateQuery SetPrinterStateQuery(PrinterStateQuery query);
