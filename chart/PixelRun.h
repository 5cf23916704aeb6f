#pragma once

#include <cstdint>
#include <cstring>
#include <cwchar>

// Writes `count` copies of a pixel from `run` on. The chart's areas are most of a draw's cost, so
// long runs go to the C library's wide fill, which uses the widest stores the processor has
// (where wchar_t is a pixel wide; elsewhere four pixels a store).
inline void FillRun(uint32_t* run, int64_t count, uint32_t pixel) {
  if constexpr (sizeof(wchar_t) == sizeof(uint32_t)) {
    if (count >= 16) {
      std::wmemset(reinterpret_cast<wchar_t*>(run), static_cast<wchar_t>(pixel),
                   static_cast<size_t>(count));
      return;
    }
  } else {
    using PixelQuad = uint32_t __attribute__((vector_size(16)));
    const PixelQuad quad = {pixel, pixel, pixel, pixel};
    for (; count >= 4; count -= 4, run += 4)
      std::memcpy(run, &quad, sizeof quad);
  }
  for (; count > 0; --count)
    *run++ = pixel;
}
