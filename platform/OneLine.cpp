/*
 * Puts text on one visible line: control and bidirectional characters, line separators and lone
 * surrogates become backslash escapes, while whole surrogate pairs pass unchanged.
 */
#include "platform/OneLine.h"

#include <QStringView>

#include "model/TextControls.h"

QString OneLine(const QString& text) {
  QString line;
  line.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar unit = text[i];
    if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      line += unit;
      line += text[++i];
      continue;
    }
    const char16_t c = unit.unicode();
    if (c >= 0xDC80 && c <= 0xDCFF) {
      line += QStringLiteral("\\x%1").arg(c - 0xDC00, 2, 16, QLatin1Char('0'));
    } else if (c == '\n') {
      line += QStringLiteral("\\n");
    } else if (c == '\r') {
      line += QStringLiteral("\\r");
    } else if (c == '\t') {
      line += QStringLiteral("\\t");
    } else if (IsControlOrBidi(c) && c < 0x100) {
      line += QStringLiteral("\\x%1").arg(int(c), 2, 16, QLatin1Char('0'));
    } else if (IsControlOrBidi(c) || unit.isSurrogate()) {
      line += QStringLiteral("\\u%1").arg(int(c), 4, 16, QLatin1Char('0'));
    } else {
      line += unit;
    }
  }
  return line;
}
