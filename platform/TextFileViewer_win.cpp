#include <windows.h>

#include <QDir>
#include <string>
#include <utility>

#include "files/FilePath.h"
#include "platform/TextFileViewer.h"

namespace {

// By its full name, so that Windows looks for it nowhere else.
bool StartShownNormally(const QString& program, const QString& commandLine) {
  const std::wstring application = program.toStdWString();
  std::wstring line = commandLine.toStdWString();  // CreateProcessW may write into it
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(application.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &started))
    return false;
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
  return true;
}

ProgramStart& CurrentStart() {
  static ProgramStart start = StartShownNormally;
  return start;
}

}  // namespace

QString NotepadPath() {
  wchar_t folder[MAX_PATH];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return {};
  return QString::fromWCharArray(folder, length) + QStringLiteral("\\notepad.exe");
}

ProgramStart SetProgramStart(ProgramStart start) {
  return std::exchange(CurrentStart(), start ? std::move(start) : StartShownNormally);
}

// A Windows path holds no quotation mark, so quoting both names is all the command line needs.
bool ShowTextFile(const QByteArray& path) {
  const QString notepad = NotepadPath();
  if (notepad.isEmpty()) return false;
  const auto quoted = [](const QString& name) { return u'"' + name + u'"'; };
  return CurrentStart()(
      notepad, quoted(notepad) + u' ' + quoted(QDir::toNativeSeparators(DecodePath(path))));
}
