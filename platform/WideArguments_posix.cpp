/*
 * Gives nullopt without asking the system, since argv already holds the bytes.
 */
#include "platform/WideArguments.h"

std::optional<QStringList> WideArguments() {
  return std::nullopt;
}
