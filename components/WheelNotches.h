#pragma once

// Whole notches of a mouse wheel from the angles it reports. A fine-grained wheel sends parts of
// a notch; they add up, and what is not yet a whole notch waits for the next turn.
class WheelNotches {
 public:
  static constexpr int kNotch = 120;  // eighths of a degree in one notch of an ordinary wheel

  int Add(int angleDelta) {
    remainder_ += angleDelta;
    const int notches = remainder_ / kNotch;
    remainder_ -= notches * kNotch;
    return notches;
  }

 private:
  int remainder_ = 0;
};
