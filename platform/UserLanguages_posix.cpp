/*
 * Joins the entries of LANGUAGE with at most one locale; a variable set but empty is passed over.
 */
#include <QtGlobal>

#include "platform/UserLanguages.h"

QStringList UserLanguages() {
  QStringList languages = qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts);
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QString locale = qEnvironmentVariable(name);
    if (!locale.isEmpty()) {
      languages += locale;
      break;
    }
  }
  return languages;
}
