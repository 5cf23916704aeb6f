// Reads, parses and rewrites the settings' three keys in whatever bytes the fuzzer gives, and
// stops at the first line the program does not own that comes out changed, or at a key that
// does not read back as written.
#include <QByteArray>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "components/IniText.h"

namespace {

constexpr QByteArrayView kSection("Options");
constexpr std::array<QByteArrayView, 3> kKeys{"Last BirthDate", "Last Use", "Lang"};

void Check(bool holds) {
  if (!holds) std::abort();
}

// The text without the lines of the three keys, last first so that the ranges stay valid.
QByteArray WithoutKeyLines(QByteArray text) {
  std::vector<LineRange> ranges;
  for (QByteArrayView key : kKeys) {
    if (const auto range = IniKeyLine(text, kSection, key)) ranges.push_back(*range);
  }
  std::sort(ranges.begin(), ranges.end(), [](auto a, auto b) { return a.first > b.first; });
  for (const LineRange& range : ranges)
    text.remove(range.first, range.second - range.first);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::array<int32_t, 3> values{};
  const size_t head = std::min(size, sizeof values);
  std::memcpy(values.data(), data, head);
  const QByteArray before(reinterpret_cast<const char*>(data + head), qsizetype(size - head));

  // A number written by the program reads back; any text parses or gives nothing.
  Check(IniParseInteger(QByteArray::number(values[0])) == values[0]);
  (void)IniParseInteger(before);
  for (QByteArrayView key : kKeys) {
    if (const auto value = IniReadValue(before, kSection, key)) (void)IniParseInteger(*value);
  }

  QByteArray after = before;
  for (size_t i = 0; i < kKeys.size(); ++i)
    after = IniWriteValue(after, kSection, kKeys[i], QByteArray::number(values[i]));
  for (size_t i = 0; i < kKeys.size(); ++i) {
    const auto value = IniReadValue(after, kSection, kKeys[i]);
    Check(value && IniParseInteger(*value) == values[i]);
  }

  QByteArray kept = WithoutKeyLines(after);
  if (!IniHasSection(before, kSection)) {
    const QByteArray header = QByteArray("[") + kSection.toByteArray() + "]\r\n";
    Check(kept.endsWith(header));
    kept.chop(header.size());
  }
  // Only a missing line end may be added, after the last line.
  const QByteArray original = WithoutKeyLines(before);
  Check(kept == original || kept == original + "\r\n");
  return 0;
}
