#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

#include "settings/IniEncoding.h"

// The folder the last file was saved to, for the next save dialog, in the [Files] section:
//   SaveFolder=/home/anna/Pictures    with the system's own separators
inline constexpr QByteArrayView kFilesSection = "Files";

// Nothing when the file has none, or a blank one.
std::optional<QString> IniReadSaveFolder(const IniFileText& file);

// Sets the key in place, the section added at the end when missing; whether any byte changed.
// A folder whose name holds a line break is not kept.
bool IniSetSaveFolder(IniFileText& file, const QString& folder);
