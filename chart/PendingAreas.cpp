#include "chart/PendingAreas.h"

#include <algorithm>
#include <cstring>

#include "chart/PixelRun.h"

void PendingAreas::AddSpan(int32_t left, int32_t right) {
  // The first span that the new one touches or precedes, then those it reaches into.
  auto from = spans_.begin();
  while (from != spans_.end() && from->second < left)
    ++from;
  auto to = from;
  while (to != spans_.end() && to->first <= right) {
    left = std::min(left, to->first);
    right = std::max(right, to->second);
    ++to;
  }
  if (from == to) {
    spans_.insert(from, {left, right});
  } else {
    *from = {left, right};
    spans_.erase(from + 1, to);
  }
}

void PendingAreas::WriteTo(uint32_t* pixels, int64_t width) {
  // Between two consecutive cuts every row is covered by the same areas.
  rowCuts_.clear();
  for (const Area& area : areas_) {
    rowCuts_.push_back(area.top);
    rowCuts_.push_back(area.bottom);
  }
  std::sort(rowCuts_.begin(), rowCuts_.end());
  rowCuts_.erase(std::unique(rowCuts_.begin(), rowCuts_.end()), rowCuts_.end());

  for (size_t band = 0; band + 1 < rowCuts_.size(); ++band) {
    const int64_t top = rowCuts_[band], bottom = rowCuts_[band + 1];
    uint32_t* const first = pixels + top * width;
    spans_.clear();
    for (const Area& area : areas_) {
      if (area.top <= top && top < area.bottom) {
        FillRun(first + area.left, area.right - area.left, area.pixel);
        AddSpan(area.left, area.right);
      }
    }
    if (spans_.empty() || bottom - top == 1) continue;
    // The rest of the band copies what the areas made of its first row, and nothing else.
    if (spans_.size() == 1 && spans_[0].first == 0 && spans_[0].second == width) {
      // Whole rows lie back to back: copies that double each time, so that most of the band
      // goes in a few large copies, which the C library makes as fast as its fills.
      const size_t rowBytes = sizeof(uint32_t) * size_t(width);
      for (int64_t done = 1; done < bottom - top;) {
        const int64_t count = std::min(done, bottom - top - done);
        std::memcpy(first + done * width, first, rowBytes * size_t(count));
        done += count;
      }
      continue;
    }
    for (int64_t y = top + 1; y < bottom; ++y) {
      uint32_t* const row = pixels + y * width;
      for (const auto& [left, right] : spans_)
        std::memcpy(row + left, first + left, sizeof(uint32_t) * size_t(right - left));
    }
  }
  areas_.clear();
}
