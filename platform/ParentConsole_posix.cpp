/*
 * Does nothing, because programs here already have the terminal's output.
 */
#include "platform/ParentConsole.h"

void UseParentConsole() {}
