/*
 * Gives a caption bar fixed colours: navy to blue with white text when active, gray to silver with
 * silver text when inactive.
 */
#include "ui/DialogCaption.h"

#include "components/TMarsCaption.h"
#include "model/Color.h"
#include "ui/ToQColor.h"

void PaintAsDialogCaption(TMarsCaption& caption) {
  caption.ActiveBeginColor = ToQColor(clNavy);
  caption.ActiveEndColor = ToQColor(clBlue);
  caption.ActiveTextColor = ToQColor(clWhite);
  caption.InactiveBeginColor = ToQColor(clGray);
  caption.InactiveEndColor = ToQColor(clSilver);
  caption.InactiveTextColor = ToQColor(clSilver);
  caption.NumColors = 64;
}
