/*
 * Builds the forms' two fonts by family name and sets up the substitutes Qt looks through where
 * those families are absent.
 */
#include "components/Fonts.h"

#include <QStringList>

namespace {

// 8 points at 96 dots per inch are 8 * 96 / 72 = 10.67 pixels, rounded to 11.
constexpr int kEightPointPixels = 11;

QFont EightPoint(const char* family, bool bold) {
  QFont font(family);
  font.setPixelSize(kEightPointPixels);
  font.setBold(bold);
  return font;
}

}  // namespace

// Windows has both fonts itself; elsewhere the metric-compatible free fonts stand in.
void InstallFontSubstitutions() {
#ifndef Q_OS_WIN
  QFont::insertSubstitutions("MS Sans Serif",
                             QStringList{"Microsoft Sans Serif", "Liberation Sans", "Arial"});
  QFont::insertSubstitutions("Arial", QStringList{"Liberation Sans"});
#endif
}

QFont MsSansSerif8(bool bold) {
  return EightPoint("MS Sans Serif", bold);
}

QFont Arial8() {
  return EightPoint("Arial", false);
}
