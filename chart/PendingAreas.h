#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// Areas of one colour each, kept in the order they were drawn until their pixels are needed. A
// frame covers most pixels several times (a background, an inner background, a band, grid lines);
// written band of rows by band of rows, one row of each band is painted and copied down, so each
// pixel reaches memory about once.
class PendingAreas {
 public:
  // Columns left to right - 1 and rows top to bottom - 1, inside the buffer and not empty.
  struct Area {
    int32_t left, top, right, bottom;
    uint32_t pixel;
  };

  void Add(const Area& area) { areas_.push_back(area); }
  bool Empty() const { return areas_.empty(); }
  size_t Count() const { return areas_.size(); }
  void Clear() { areas_.clear(); }

  // Paints every area, later ones over earlier ones, onto a buffer `width` pixels wide, and
  // forgets them.
  void WriteTo(uint32_t* pixels, int64_t width);

 private:
  // Joins the columns left to right - 1 to spans_, kept in order and apart.
  void AddSpan(int32_t left, int32_t right);

  std::vector<Area> areas_;
  // Kept between writes so that a draw allocates nothing once the sizes have been reached.
  std::vector<int32_t> rowCuts_;
  std::vector<std::pair<int32_t, int32_t>> spans_;
};
