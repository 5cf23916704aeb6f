#include "platform/WindowSystemStart.h"

#include <QByteArray>
#include <cstdio>
#include <cstdlib>

#include "platform/OneLine.h"

namespace {

struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

std::vector<HeldMessage>& Held() {
  static std::vector<HeldMessage> held;
  return held;
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  Held().push_back({type, context.category ? QByteArray(context.category) : QByteArray(), text});
  if (type != QtFatalMsg) return;
  std::vector<QString> texts;
  for (const HeldMessage& message : Held())
    texts.push_back(message.text);
  std::fputs(WindowSystemStart::FailureLine(texts).toLocal8Bit().constData(), stderr);
  std::fflush(stderr);
  // Before the library's abort: a start that cannot be made is an error, not a crash.
  std::_Exit(1);
}

}  // namespace

WindowSystemStart::WindowSystemStart() : previous_(qInstallMessageHandler(Hold)) {}

WindowSystemStart::~WindowSystemStart() {
  Started();
}

void WindowSystemStart::Started() {
  if (started_) return;
  started_ = true;
  qInstallMessageHandler(previous_);
  for (const HeldMessage& message : std::exchange(Held(), {})) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    if (previous_)
      previous_(message.type, context, message.text);
    else
      std::fprintf(stderr, "%s\n", message.text.toLocal8Bit().constData());
  }
}

// The first message names the cause (the plugin not found, the display that did not answer);
// the fatal one only says that no platform could start.
QString WindowSystemStart::FailureLine(const std::vector<QString>& messages) {
  QString cause = messages.empty() ? QString() : messages.front().section('\n', 0, 0).trimmed();
  if (cause.isEmpty()) cause = QStringLiteral("the window system could not start");
  return QStringLiteral("Ondulor needs a desktop: %1.\n").arg(OneLine(cause));
}
