#include "platform/DisplayProbe.h"

// Windows has one window platform, and a program started there always has its desktop.
bool ChooseWindowPlatform() {
  return true;
}
