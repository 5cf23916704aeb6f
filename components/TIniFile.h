#pragma once

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <utility>

// An initialisation file, read and written key by key with the rules of IniText.h. Nothing is
// held between calls: every read and every write takes the file as it is on disk then.
//
// A file that exists but cannot be read (no permission, an I/O error, a folder of that name)
// reads as having no keys, and every write to it fails, so that it is never rebuilt from
// nothing. Writes replace the file whole through a temporary file in its folder; a symbolic
// link is written through and the file keeps its permissions.
class TIniFile {
 public:
  explicit TIniFile(QString fileName) : fileName_(std::move(fileName)) {}

  int32_t ReadInteger(const QString& section, const QString& key, int32_t defaultValue) const;

  // False when the file could not be written; it is then as it was.
  bool WriteInteger(const QString& section, const QString& key, int32_t value);

  // The keys set one after the other as WriteInteger would, in one replacement of the file:
  // each replacement waits for the disk. A file that already holds the values is left alone,
  // once it has been found writable. False when the file could not be written; it is then as
  // it was.
  bool WriteIntegers(const QString& section,
                     std::initializer_list<std::pair<QString, int32_t>> values);

 private:
  QString fileName_;
};
