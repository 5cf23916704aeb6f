#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>

#include "files/RegularFile.h"
#include "settings/IniEncoding.h"

// An initialisation file, read and written key by key with the rules of IniText.h. Nothing is
// held between calls: every read and every write takes the file as it is on disk then. The
// path is the file system's own bytes.
//
// A file that exists but cannot be read (no permission, an I/O error, a folder, a FIFO or a
// device of that name, more than kLargestFile bytes) reads as having no keys, and every write to
// it fails, so that it is never rebuilt from nothing. A file that begins with a UTF-16 byte order
// mark is read and written in UTF-16 (IniEncoding.h). Writes go through WriteWholeFile: all or
// nothing, the file's owner, group, mode and attributes kept.
class TIniFile {
 public:
  explicit TIniFile(QByteArray fileName) : fileName_(std::move(fileName)) {}

  // The whole text, for reading several keys from one read of the file; empty when the file is
  // missing or cannot be read, and then `found` (when given) says why.
  IniFileText ReadText(FileContents::State* found = nullptr) const;

  // A change made to the text in place, which says whether any byte changed.
  using TextEdit = std::function<bool(IniFileText& text)>;

  // The keys set one after the other, then the edit made, in one replacement of the file: each
  // replacement waits for the disk. A file that already holds the values is left alone, once it
  // has been found writable. False when the file could not be written; it is then as it was, or,
  // when the disk could not be made to keep it, whole with the new values (WriteWholeFile).
  bool WriteIntegers(const QString& section,
                     std::initializer_list<std::pair<QString, int32_t>> values,
                     const TextEdit& alsoEdit = {});

 private:
  QByteArray fileName_;
};
