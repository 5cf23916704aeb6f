#pragma once

class QString;
class QWidget;

// Tells a screen reader a line to speak now, such as the result of a command that leaves the
// keyboard where it was: a notification shown by the window, which a screen reader reads whatever
// has the focus. Nothing shows on the screen.
void Announce(QWidget* window, const QString& text);
