#include "platform/Fonts.h"

#include <QStringList>

namespace {

constexpr int kEightPointPixels = 11;

// Smoothed even where the system draws text in black and white: Wine does by default, and its
// black-and-white capital I of Liberation Sans at 11 pixels is blank ("ntellectual").
QFont EightPoint(const char* family, bool bold) {
  QFont font(family);
  font.setPixelSize(kEightPointPixels);
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

}  // namespace

// Used only where a family is missing. Windows has both fonts, though Qt may know the first
// only in its outline form, "Microsoft Sans Serif"; Linux, and Wine without Windows' fonts, have
// the metric-compatible free ones.
void InstallFontSubstitutions() {
  QFont::insertSubstitutions("MS Sans Serif",
                             QStringList{"Microsoft Sans Serif", "Liberation Sans", "Arial"});
  QFont::insertSubstitutions("Arial", QStringList{"Liberation Sans"});
  SubstituteMissingUiFaces();
}

QFont MsSansSerif8(bool bold) {
  return EightPoint("MS Sans Serif", bold);
}

QFont Arial8() {
  return EightPoint("Arial", false);
}
