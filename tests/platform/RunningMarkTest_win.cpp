#include <windows.h>

#include <gtest/gtest.h>
#include <QCoreApplication>

#include <string>

#include "platform/RunningMark.h"

// What the setup and the uninstaller look for (packaging/windows/ondulor.nsi).

namespace {

const std::wstring kMarkName = L"" ONDULOR_RUNNING_MARK;

bool MutexOpens() {
  for (const wchar_t* space : {L"Global\\", L"Local\\"}) {
    if (HANDLE mutex = OpenMutexW(SYNCHRONIZE, FALSE, (space + kMarkName).c_str())) {
      CloseHandle(mutex);
      return true;
    }
  }
  return false;
}

// The mark's window in this process; other test programs may hold marks of their own meanwhile.
HWND OwnMarkWindow() {
  for (HWND window = nullptr;
       (window = FindWindowExW(nullptr, window, kMarkName.c_str(), nullptr)) != nullptr;) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == GetCurrentProcessId()) return window;
  }
  return nullptr;
}

// Wine without a display makes no windows at all.
bool WindowsCanBeMade() {
  const HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
  if (window) DestroyWindow(window);
  return window != nullptr;
}

TEST(RunningMarkTest, IsFoundWhileHeldAndAsksTheProgramToCloseFromItsEventLoop) {
  if (!WindowsCanBeMade()) GTEST_SKIP() << "no window system";
  int closes = 0;
  {
    RunningMark mark([&closes] { ++closes; });
    EXPECT_TRUE(MutexOpens());
    const HWND window = OwnMarkWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(IsWindowVisible(window));
    SendMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(closes, 0) << "the close must not run inside the window message";
    QCoreApplication::processEvents();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(IsWindow(window)) << "the mark stays until the program ends";
  }
  EXPECT_EQ(OwnMarkWindow(), nullptr);
}

}  // namespace
