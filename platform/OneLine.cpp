#include "platform/OneLine.h"

#include <QStringView>

bool IsControlOrBidi(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029 ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E ||
         c == 0x200F || c == 0x061C;
}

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
