#include "ui/fbio.h"

#include "platform/Dialogs.h"
#include "platform/TPrinter.h"
#include "ui/PrintedPicture.h"
#include "ui_fbio.h"

// Prints the chart's own pixels, not a copy of the screen, so that a window lying over the
// chart or a chart off the screen cannot reach the page.
void TfrmMain::mnyPrintClick() {
  const QImage picture = ChartPicture();
  if (picture.isNull()) return;  // a chart shrunk to nothing has no page

  const std::unique_ptr<TPrinter> printer = Printer();
  if (!printer->BeginDoc()) {
    ShowMessage(printer->Error());
    return;
  }
  const QSize size = PrintedPictureSize(printer->PageWidth(), printer->PageHeight(),
                                        picture.width(), picture.height());
  if (size.isEmpty()) {
    printer->Abort();
    ShowMessage(QStringLiteral("Cannot print: the page of \"%1\" has no room for the chart.")
                    .arg(printer->Name()));
    return;
  }
  DrawEnlarged(printer->Canvas(), picture, size);
  if (!printer->EndDoc()) ShowMessage(printer->Error());
}
