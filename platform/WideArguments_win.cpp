/*
 * Splits the process's UTF-16 command line by the system's own quoting rules; the word array is
 * freed once copied.
 */
#include <windows.h>

// After windows.h, whose types it uses.
#include <shellapi.h>

#include "platform/WideArguments.h"

std::optional<QStringList> WideArguments() {
  int count = 0;
  LPWSTR* words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (!words) return std::nullopt;
  QStringList arguments;
  for (int i = 0; i < count; ++i)
    arguments << QString::fromWCharArray(words[i]);
  ::LocalFree(words);
  return arguments;
}
