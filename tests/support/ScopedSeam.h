#pragma once

#include <type_traits>
#include <utility>

// A stand-in put into one of the program's test seams (the message box, the clock, the program's
// folder, the screen, the printer, the file calls, ...) for as long as the guard lives; then
// whatever was there before goes back, so that guards nest and a failed test leaves none behind.
// Each seam's setter returns the value it replaces.
template <class Value>
class ScopedSeam {
 public:
  using Setter = Value (*)(Value);

  ScopedSeam(Setter set, std::type_identity_t<Value> standIn)
      : set_(set), previous_(set(std::move(standIn))) {}
  ~ScopedSeam() { set_(std::move(previous_)); }
  ScopedSeam(const ScopedSeam&) = delete;
  ScopedSeam& operator=(const ScopedSeam&) = delete;

 private:
  Setter set_;
  Value previous_;
};
