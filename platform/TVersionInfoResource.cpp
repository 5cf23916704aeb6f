/*
 * Both strings are build macros, turned into QString data at compile time.
 */
#include "platform/TVersionInfoResource.h"

QString TVersionInfoResource::FileVersion() const {
  return QStringLiteral(ONDULOR_FILE_VERSION);
}

QString TVersionInfoResource::LegalCopyright() const {
  return QStringLiteral(ONDULOR_COPYRIGHT);
}
