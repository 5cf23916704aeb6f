#include "settings/SettingsLocation.h"

#include "settings/ProgramFolder.h"

// Always beside the program. Windows itself moves the writes of an older program out of a
// protected folder (file virtualisation, for 32-bit programs without a manifest); a 64-bit
// program in such a folder gets its write refused, which the close then reports.
QByteArray SettingsFileToRead(const QByteArray& name) {
  return ProgramFolder() + name;
}

QByteArray SettingsFileToWrite(const QByteArray& name) {
  return ProgramFolder() + name;
}
