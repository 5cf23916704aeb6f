#include "platform/RunningMark.h"

#include <windows.h>

#include <string>

namespace {

// The name the setup opens (packaging/windows/ondulor.nsi), as both of them are configured.
constexpr wchar_t kMarkName[] = L"" ONDULOR_RUNNING_MARK;

// Global\ is seen from every session, so a setup finds another user's run too. Where another
// user's mark stands there already and is closed to us, the setup still finds that one, and our
// own session's mark shows this run to a setup in the same session.
HANDLE HoldMutex() {
  for (const wchar_t* space : {L"Global\\", L"Local\\"}) {
    if (HANDLE mutex = CreateMutexW(nullptr, FALSE, (std::wstring(space) + kMarkName).c_str()))
      return mutex;
  }
  return nullptr;
}

}  // namespace

struct RunningMark::Held {
  RunningMark* owner;
  std::function<void()> close;
  HANDLE mutex = nullptr;
  HWND window = nullptr;

  // The close runs from the event loop, not inside the window message, so that it may show a
  // message and end the loop as the close button does.
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
      if (auto* held = reinterpret_cast<Held*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
        QMetaObject::invokeMethod(held->owner, held->close, Qt::QueuedConnection);
      return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
  }

  HWND MakeWindow() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kMarkName;
    // A second mark in the same process finds the class made.
    if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
      return nullptr;
    // A top-level window that is never shown: the setup's FindWindow sees it, the user does not.
    HWND made = CreateWindowExW(WS_EX_TOOLWINDOW, kMarkName, L"", WS_POPUP, 0, 0, 0, 0, nullptr,
                                nullptr, instance, nullptr);
    if (made) SetWindowLongPtrW(made, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    return made;
  }
};

RunningMark::RunningMark(const std::function<void()>& close, QObject* parent)
    : QObject(parent), held_(new Held{this, close}) {
  held_->mutex = HoldMutex();
  held_->window = held_->MakeWindow();
}

// The setup waits for the window to go, and then finds the mutex gone too.
RunningMark::~RunningMark() {
  if (held_->mutex) CloseHandle(held_->mutex);
  if (held_->window) DestroyWindow(held_->window);
}
