#include <windows.h>

#include <cstdio>

#include "platform/ParentConsole.h"

namespace {

// A file, pipe or console the starting program gave for the stream.
bool IsGiven(DWORD stream) {
  const HANDLE handle = GetStdHandle(stream);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
         GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void UseParentConsole() {
  const bool output = IsGiven(STD_OUTPUT_HANDLE);
  const bool errors = IsGiven(STD_ERROR_HANDLE);
  if ((output && errors) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
  if (!output) std::freopen("CONOUT$", "w", stdout);
  if (!errors) std::freopen("CONOUT$", "w", stderr);
}
