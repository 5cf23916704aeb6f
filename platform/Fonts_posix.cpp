/*
 * Satisfies the call in InstallFontSubstitutions without adding any substitution.
 */
#include "platform/Fonts.h"

void SubstituteMissingUiFaces() {}
