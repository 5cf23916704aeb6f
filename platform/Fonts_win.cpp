#include <windows.h>

#include <QSettings>
#include <QStringList>

#include "platform/Fonts.h"

namespace {

// What a face name stands for on this Windows: "MS Shell Dlg" is Microsoft Sans Serif, or
// Tahoma under Wine. A value may end with a character set, "Tahoma,0".
const QString kFontSubstitutes = QStringLiteral(
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes");

// Windows' own sans-serif faces, then the free ones Wine finds on a Linux system.
const char* const kSansFaces[] = {"Segoe UI", "Tahoma",          "Microsoft Sans Serif",
                                  "Arial",    "Liberation Sans", "DejaVu Sans"};

// The faces of the captions, menus, status bars, message boxes and icon titles; Qt's item views,
// and so the calendar's days, take the last.
QStringList UiFaces() {
  QStringList faces;
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
    for (const LOGFONTW* font : {&metrics.lfCaptionFont, &metrics.lfSmCaptionFont,
                                 &metrics.lfMenuFont, &metrics.lfStatusFont, &metrics.lfMessageFont})
      faces << QString::fromWCharArray(font->lfFaceName);
  }
  LOGFONTW iconTitle{};
  if (SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof iconTitle, &iconTitle, 0))
    faces << QString::fromWCharArray(iconTitle.lfFaceName);
  faces.removeAll(QString());
  faces.removeDuplicates();
  return faces;
}

}  // namespace

void SubstituteMissingUiFaces() {
  const QSettings substitutes(kFontSubstitutes, QSettings::NativeFormat);
  for (const QString& face : UiFaces()) {
    QStringList instead;
    const QString windows = substitutes.value(face).toString().section(u',', 0, 0);
    if (!windows.isEmpty()) instead << windows;
    for (const char* sans : kSansFaces)
      instead << QString::fromLatin1(sans);
    instead.removeDuplicates();
    instead.removeAll(face);
    QFont::insertSubstitutions(face, instead);
  }
}
