#include "platform/PrinterState.h"

#include <cstring>
#include <utility>

#ifdef ONDULOR_HAVE_CUPS
#include <cups/cups.h>
#endif

namespace {

PrinterStateQuery& CurrentQuery() {
  static PrinterStateQuery query;
  return query;
}

#ifdef ONDULOR_HAVE_CUPS

PrinterState AskPrintingSystem(const QString& printerName) {
  const QByteArray queue = printerName.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
  const QByteArray instance = printerName.section(QLatin1Char('/'), 1).toLocal8Bit();
  const auto orNull = [](const QByteArray& text) {
    return text.isEmpty() ? nullptr : text.constData();
  };
  cups_dest_t* destination = cupsGetNamedDest(CUPS_HTTP_DEFAULT, orNull(queue), orNull(instance));
  if (!destination) return PrinterState::TakesJobs;
  const auto option = [destination](const char* name) {
    return cupsGetOption(name, destination->num_options, destination->options);
  };
  const PrinterState state =
      PrinterStateFromOptions(option("printer-is-accepting-jobs"), option("printer-state"));
  cupsFreeDests(1, destination);
  return state;
}

#else

PrinterState AskPrintingSystem(const QString&) {
  return PrinterState::TakesJobs;
}

#endif

}  // namespace

PrinterState PrinterStateFromOptions(const char* acceptingJobs, const char* printerState) {
  if (acceptingJobs && std::strcmp(acceptingJobs, "false") == 0) return PrinterState::NotAccepting;
  if (printerState && std::strcmp(printerState, "5") == 0) return PrinterState::Stopped;
  return PrinterState::TakesJobs;
}

PrinterState AskPrinterState(const QString& printerName) {
  if (CurrentQuery()) return CurrentQuery()(printerName);
  return AskPrintingSystem(printerName);
}

PrinterStateQuery SetPrinterStateQuery(PrinterStateQuery query) {
  return std::exchange(CurrentQuery(), std::move(query));
}
