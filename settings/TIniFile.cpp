#include "settings/TIniFile.h"

#include <utility>

#include "files/RegularFile.h"
#include "files/WholeFileWrite.h"
#include "settings/IniEncoding.h"
#include "settings/IniText.h"

IniFileText TIniFile::ReadText(FileContents::State* found) const {
  ClearLeftovers(ThroughLinks(fileName_));
  FileContents file = ReadRegularFile(fileName_);
  if (found) *found = file.state;
  if (file.state != FileContents::State::Read) return {};
  return DecodeIniFile(std::exchange(file.bytes, {}));
}

bool TIniFile::WriteIntegers(const QString& section,
                             std::initializer_list<std::pair<QString, int32_t>> values,
                             const TextEdit& alsoEdit) {
  if (!MayWriteWholeFile(fileName_)) return false;
  FileContents file = ReadRegularFile(ThroughLinks(fileName_));
  if (file.state != FileContents::State::Read && file.state != FileContents::State::Missing)
    return false;

  // Edited where it lies: a large file is held once, not copied for each key.
  IniFileText text = DecodeIniFile(std::exchange(file.bytes, {}));
  bool changed = false;
  for (const auto& [key, value] : values)
    changed |= IniSetValue(text.text, section.toUtf8(), key.toUtf8(), QByteArray::number(value));
  if (alsoEdit) changed |= alsoEdit(text);
  // The file already says so: replacing it would only wait for the disk.
  if (!changed) return true;
  return WriteWholeFile(fileName_, EncodeIniFile(text)).Written;
}
