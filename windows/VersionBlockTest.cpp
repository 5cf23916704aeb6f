#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// One value of this program's version block as Windows gives it: from the block of the first
// language and code page that the version block lists.
std::wstring OwnVersionValue(const wchar_t* name) {
  wchar_t path[MAX_PATH];
  if (GetModuleFileNameW(nullptr, path, MAX_PATH) == 0) return L"";
  DWORD unused = 0;
  DWORD size = GetFileVersionInfoSizeW(path, &unused);
  if (size == 0) return L"";
  std::vector<char> block(size);
  if (!GetFileVersionInfoW(path, 0, size, block.data())) return L"";

  struct Translation {
    WORD language;
    WORD codePage;
  };
  Translation* translations = nullptr;
  UINT bytes = 0;
  if (!VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                      reinterpret_cast<void**>(&translations), &bytes) ||
      bytes < sizeof(Translation))
    return L"";
  wchar_t key[64];
  std::swprintf(key, 64, L"\\StringFileInfo\\%04x%04x\\%ls", translations[0].language,
                translations[0].codePage, name);
  wchar_t* value = nullptr;
  UINT chars = 0;
  if (!VerQueryValueW(block.data(), key, reinterpret_cast<void**>(&value), &chars)) return L"";
  return value;
}

// What Properties > Details shows.
TEST(VersionBlock, NamesVersionPublisherAndCopyright) {
  EXPECT_EQ(OwnVersionValue(L"FileVersion"), L"" ONDULOR_FILE_VERSION);
  EXPECT_EQ(OwnVersionValue(L"CompanyName"), L"" ONDULOR_PUBLISHER);
  EXPECT_EQ(OwnVersionValue(L"LegalCopyright"), L"" ONDULOR_COPYRIGHT);
}

// The width of the main icon's picture that Windows picks for a size, as the picture itself
// says: the exact one when the icon holds it, so that Explorer, the Start menu, the taskbar and
// the title bars never enlarge or shrink another at any scale from 100 to 300 %.
int MainIconWidth(int size) {
  constexpr WORD kIcon = 3, kGroupIcon = 14;  // RT_ICON, RT_GROUP_ICON
  const HRSRC group = FindResourceW(nullptr, L"MAINICON", MAKEINTRESOURCEW(kGroupIcon));
  if (!group) return 0;
  auto* directory = static_cast<BYTE*>(LockResource(LoadResource(nullptr, group)));
  const int id = LookupIconIdFromDirectoryEx(directory, TRUE, size, size, LR_DEFAULTCOLOR);
  const HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(kIcon));
  if (!found) return 0;
  const auto* picture = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, found)));
  if (SizeofResource(nullptr, found) < 24) return 0;
  // A PNG's width stands big-endian after its signature and the header chunk's length and type.
  if (std::memcmp(picture, "\x89PNG", 4) == 0)
    return picture[16] << 24 | picture[17] << 16 | picture[18] << 8 | picture[19];
  return reinterpret_cast<const BITMAPINFOHEADER*>(picture)->biWidth;
}

TEST(VersionBlock, MainIconHoldsEverySizeWindowsAsksFor) {
  for (int size : {16, 20, 24, 32, 40, 48, 64, 80, 96, 128, 256})
    EXPECT_EQ(MainIconWidth(size), size) << size;
}

// The manifest that keeps the program's writes where it makes them and its windows sharp.
TEST(VersionBlock, CarriesTheApplicationManifest) {
  const HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
  ASSERT_NE(found, nullptr);
  const HGLOBAL loaded = LoadResource(nullptr, found);
  const std::string manifest(static_cast<const char*>(LockResource(loaded)),
                             SizeofResource(nullptr, found));
  for (const char* part : {"level=\"asInvoker\"", "PerMonitorV2", "supportedOS"})
    EXPECT_NE(manifest.find(part), std::string::npos) << part;
}

}  // namespace
