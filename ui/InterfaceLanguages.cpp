/*
 * Reads the language table from a resource and matches locale names against it. The table is read
 * once, on the first call of InterfaceLanguages, and a language's position in it is the index that
 * InterfaceLanguageFor returns.
 */
#include "ui/InterfaceLanguages.h"

#include <QFile>

namespace {

std::vector<InterfaceLanguage> ReadLanguages() {
  QFile file(QStringLiteral(":/languages"));
  std::vector<InterfaceLanguage> languages;
  // An unreadable table gives an empty list, with which InterfaceLanguageFor returns 0.
  if (!file.open(QIODevice::ReadOnly)) return languages;
  for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
    if (line.startsWith(u'#')) continue;
    QStringList cells = line.split(u'\t');
    // Pads a short line, so that the three cells read below exist.
    while (cells.size() < 3)
      cells += QString();
    languages.push_back({cells[0], cells[1], cells[2]});
  }
  return languages;
}

// "de_DE.UTF-8@euro" and "de-DE" are both "de_DE"; "C" and "POSIX" name no language.
QString LanguageAndCountry(QString localeName) {
  localeName = localeName.section(u'.', 0, 0).section(u'@', 0, 0).replace(u'-', u'_');
  return localeName == QLatin1String("C") || localeName == QLatin1String("POSIX") ? QString()
                                                                                  : localeName;
}

}  // namespace

const std::vector<InterfaceLanguage>& InterfaceLanguages() {
  static const std::vector<InterfaceLanguage> languages = ReadLanguages();
  return languages;
}

uint8_t InterfaceLanguageFor(const QStringList& localeNames) {
  const std::vector<InterfaceLanguage>& languages = InterfaceLanguages();
  // Each name is tried in full and then by language alone before the next name is looked at, so a
  // loose match of an earlier name beats an exact match of a later one. If pt_BR is the only
  // Portuguese entry, "pt-PT" picks it.
  for (const QString& name : localeNames) {
    const QString wanted = LanguageAndCountry(name);
    if (wanted.isEmpty()) continue;
    const QString language = wanted.section(u'_', 0, 0);
    for (size_t index = 0; index < languages.size(); ++index) {
      if (languages[index].Code.compare(wanted, Qt::CaseInsensitive) == 0)
        return static_cast<uint8_t>(index);
    }
    for (size_t index = 0; index < languages.size(); ++index) {
      if (languages[index].Code.section(u'_', 0, 0).compare(language, Qt::CaseInsensitive) == 0)
        return static_cast<uint8_t>(index);
    }
  }
  return 0;
}
