#include "ui/LicenceNotice.h"

#include "platform/TVersionInfoResource.h"

QStringList LicenceNotice() {
  return {TVersionInfoResource().LegalCopyright(),
          QStringLiteral("GNU General Public License, version 3 or any later version:"),
          // On a line of its own, so that a narrow box does not break it.
          QStringLiteral("https://www.gnu.org/licenses/"),
          QStringLiteral("This is free software: you are free to change and redistribute it."),
          QStringLiteral("There is NO WARRANTY, to the extent permitted by law.")};
}
