#include <windows.h>

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <set>

#include "ui/ProgramIcon.h"

namespace {

#pragma pack(push, 2)
// An entry of an icon resource's directory (RT_GROUP_ICON): one picture of the icon.
struct IconDirectoryEntry {
  BYTE width;  // 0 for 256
  BYTE height;
  BYTE colours;
  BYTE reserved;
  WORD planes;
  WORD bitsPerPixel;
  DWORD bytes;
  WORD id;
};
#pragma pack(pop)

constexpr wchar_t kMainIcon[] = L"MAINICON";

// The sizes of the pictures the program file's icon holds, from its directory.
std::set<int> MainIconSizes(HMODULE module) {
  std::set<int> sizes;
  const HRSRC found = FindResourceW(module, kMainIcon, RT_GROUP_ICON);
  const HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
  const auto* directory = loaded ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
  if (!directory) return sizes;
  constexpr DWORD kHeader = 3 * sizeof(WORD);  // reserved, type, count
  const DWORD bytes = SizeofResource(module, found);
  if (bytes < kHeader) return sizes;
  const WORD count = reinterpret_cast<const WORD*>(directory)[2];
  const auto* entries = reinterpret_cast<const IconDirectoryEntry*>(directory + kHeader);
  for (WORD i = 0; i < count && kHeader + (i + 1) * sizeof(IconDirectoryEntry) <= bytes; ++i)
    sizes.insert(entries[i].width ? entries[i].width : 256);
  return sizes;
}

// Read back from the program file, the icon Explorer shows for it, each of its pictures at its own
// size: Windows asks a window for its small and large icon, and the notification area for its
// own, at the screen's scale, and finds each size whole.
QIcon MainIcon() {
  const HMODULE module = GetModuleHandleW(nullptr);
  QIcon icon;
  for (int size : MainIconSizes(module)) {
    const auto picture =
        static_cast<HICON>(LoadImageW(module, kMainIcon, IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    if (!picture) continue;
    icon.addPixmap(QPixmap::fromImage(QImage::fromHICON(picture)));
    DestroyIcon(picture);
  }
  return icon;
}

}  // namespace

// Read once, as every window and the notification icon take it: reading all the pictures costs
// milliseconds. They go with the application.
QIcon ProgramIcon() {
  static QIcon* icon = nullptr;
  if (!icon) {
    icon = new QIcon(MainIcon());
    qAddPostRoutine([] {
      delete icon;
      icon = nullptr;
    });
  }
  return *icon;
}
