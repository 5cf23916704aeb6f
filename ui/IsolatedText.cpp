/*
 * Prepares an outside text for display or for speech, in one pass over its UTF-16 units.
 */
#include "ui/IsolatedText.h"

#include "model/TextControls.h"

namespace {

constexpr char16_t kFirstStrongIsolate = 0x2068;
constexpr char16_t kPopDirectionalIsolate = 0x2069;

bool OpensIsolate(char16_t c) {
  return c >= 0x2066 && c <= 0x2068;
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
  // One mark for each isolate the text left open, and one for the isolate around it all: a text
  // with a lone U+2067 ends in two.
  isolated += QString(open + 1, QChar(kPopDirectionalIsolate));
  return isolated;
}

QString SpokenText(const QString& text) {
  QString spoken;
  spoken.reserve(text.size());
  for (const QChar unit : text) {
    // Tested first, so that these vanish and only the other controls become spaces.
    if (IsBidiControl(unit.unicode())) continue;
    spoken += IsControlOrBidi(unit.unicode()) ? QChar(u' ') : unit;
  }
  return spoken;
}
