#include "ui/IsolatedText.h"

#include "platform/OneLine.h"

namespace {

constexpr char16_t kFirstStrongIsolate = 0x2068;
constexpr char16_t kPopDirectionalIsolate = 0x2069;

bool OpensIsolate(char16_t c) {
  return c >= 0x2066 && c <= 0x2068;
}

// The bidirectional controls that only take effect up to the end of an isolate around them.
bool IsBidiControl(char16_t c) {
  return (c >= 0x202A && c <= 0x202E) || OpensIsolate(c) || c == 0x200E || c == 0x200F ||
         c == 0x061C;
}

}  // namespace

QString IsolatedText(const QString& text) {
  QString isolated(1, QChar(kFirstStrongIsolate));
  int open = 0;
  for (const QChar unit : text) {
    const char16_t c = unit.unicode();
    if (c == kPopDirectionalIsolate) {
      // One of ours to close would end the isolate early.
      if (open == 0) continue;
      --open;
    } else if (OpensIsolate(c)) {
      ++open;
    } else if (IsControlOrBidi(c) && !IsBidiControl(c)) {
      isolated += QChar(QChar::ReplacementCharacter);
      continue;
    }
    isolated += unit;
  }
  isolated += QString(open + 1, QChar(kPopDirectionalIsolate));
  return isolated;
}

bool HoldsControls(const QString& text) {
  for (const QChar unit : text) {
    if (IsControlOrBidi(unit.unicode())) return true;
  }
  return false;
}
