#include "platform/PrinterState.h"

#include <cstring>
#include <utility>

#ifdef ONDULOR_HAVE_CUPS
#include <cups/cups.h>
#include <dlfcn.h>
#endif

namespace {

PrinterStateQuery& CurrentQuery() {
  static PrinterStateQuery query;
  return query;
}

#ifdef ONDULOR_HAVE_CUPS

// The three CUPS calls the question needs. CUPS brings its TLS, Kerberos and DNS-SD libraries,
// about 3.5 MiB once loaded, so it is loaded at the first print rather than at start-up; by
// then Qt's own print support has usually loaded it already.
struct CupsCalls {
  decltype(&cupsGetNamedDest) getNamedDest = nullptr;
  decltype(&cupsGetOption) getOption = nullptr;
  decltype(&cupsFreeDests) freeDests = nullptr;
};

template <typename Function>
void Resolve(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
}

// Null when the system has no CUPS library to load; it stays loaded for the run.
const CupsCalls* Cups() {
  static const CupsCalls calls = [] {
    CupsCalls found;
    void* library = dlopen("libcups.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!library) return found;
    Resolve(library, "cupsGetNamedDest", found.getNamedDest);
    Resolve(library, "cupsGetOption", found.getOption);
    Resolve(library, "cupsFreeDests", found.freeDests);
    return found;
  }();
  return calls.getNamedDest && calls.getOption && calls.freeDests ? &calls : nullptr;
}

PrinterState AskPrintingSystem(const QString& printerName) {
  const CupsCalls* cups = Cups();
  if (!cups) return PrinterState::TakesJobs;
  const QByteArray queue = printerName.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
  const QByteArray instance = printerName.section(QLatin1Char('/'), 1).toLocal8Bit();
  const auto orNull = [](const QByteArray& text) {
    return text.isEmpty() ? nullptr : text.constData();
  };
  cups_dest_t* destination = cups->getNamedDest(CUPS_HTTP_DEFAULT, orNull(queue), orNull(instance));
  if (!destination) return PrinterState::TakesJobs;
  const auto option = [cups, destination](const char* name) {
    return cups->getOption(name, destination->num_options, destination->options);
  };
  const PrinterState state =
      PrinterStateFromOptions(option("printer-is-accepting-jobs"), option("printer-state"));
  cups->freeDests(1, destination);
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
