#pragma once

#include <QString>
#include <functional>

// Every message the program shows the user goes through here, so that tests can take them.
using MessageHandler = std::function<void(const QString&)>;

// A box with the text and an OK button, modal to the active window and every window of its
// family, but not to a window of its own such as the notification icon's; modal to the whole
// program when no window is active.
void ShowMessage(const QString& text);

// A modal information box with the text and a single Cancel button, owned by no window, so it
// can come while a window is still being built.
void ShowInformation(const QString& text);

// Puts another handler in place and returns the one it replaces; an empty handler restores the
// message box.
MessageHandler SetMessageHandler(MessageHandler handler);
