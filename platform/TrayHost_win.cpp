#include "platform/TrayHost.h"

// Windows' notification area reports every click to the icon.
bool TrayHostReportsDoubleClicks() {
  return true;
}
