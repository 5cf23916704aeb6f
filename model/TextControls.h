#pragma once

// Characters that change how text around them shows without being seen themselves.

// A bidirectional control: the marks (U+061C, U+200E, U+200F), the embeddings and overrides
// (U+202A to U+202E) and the isolates (U+2066 to U+2069).
constexpr bool IsBidiControl(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

// A control character (C0 with NUL, DEL, C1), a line or paragraph separator, or a bidirectional
// control.
constexpr bool IsControlOrBidi(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029 || IsBidiControl(c);
}
