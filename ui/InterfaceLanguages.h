#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// The interface languages, in the order of their index, English first, as translations/languages
// lists them (compiled in).
struct InterfaceLanguage {
  QString Code;     // "fr", "pt_BR": names its translation and Qt's catalogue
  QString Item;     // the object name of its item in Options > Langue
  QString Caption;  // that item's caption, for the items the main window makes itself
};
const std::vector<InterfaceLanguage>& InterfaceLanguages();

// The first of these locale names ("de_DE.UTF-8", "pt-BR"; the most wanted first) that the
// interface speaks, as a language index: the language and country both, else the language
// alone. English when none is spoken.
uint8_t InterfaceLanguageFor(const QStringList& localeNames);
