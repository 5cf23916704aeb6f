/*
 * Loads and stores one section of a settings file as a LongViewSettings. Reading starts from the
 * struct's defaults and lets a key replace its own field when its value is acceptable, so one bad
 * number does not spoil the rest. The place is the exception: its four numbers are taken together
 * or not at all. Writing sets key by key in the decoded text, and the caller still has to encode
 * it.
 */
#include "settings/LongViewSection.h"

#include <algorithm>
#include <array>

#include "settings/IniText.h"

namespace {

// ReadPlace unpacks its numbers in this order and IniSetLongView lists them in it, so the three
// have to change together.
constexpr std::array<QByteArrayView, 4> kPlaceKeys{"Left", "Top", "Width", "Height"};

std::optional<int32_t> ReadNumber(const QByteArray& text, QByteArrayView key) {
  const std::optional<QByteArray> value = IniReadValue(text, kLongViewSection, key);
  if (!value) return std::nullopt;
  return IniParseInteger(*value);
}

bool ReadFlag(const QByteArray& text, QByteArrayView key, bool fallback) {
  // A missing key and a value that is no number both give the fallback; -1 counts as true.
  const std::optional<int32_t> number = ReadNumber(text, key);
  return number ? *number != 0 : fallback;
}

std::optional<QRect> ReadPlace(const QByteArray& text) {
  std::array<int32_t, 4> numbers{};
  for (size_t i = 0; i < kPlaceKeys.size(); ++i) {
    const std::optional<int32_t> number = ReadNumber(text, kPlaceKeys[i]);
    if (!number) return std::nullopt;
    numbers[i] = *number;
  }
  const auto [left, top, width, height] = numbers;
  // Bounds the coordinates too: -32767 passes and -32768 does not, so left plus width stays far
  // from overflowing.
  constexpr int32_t kLargestSide = 1 << 15;
  const auto fits = [&](int32_t side) {
    return side >= LongViewSettings::kSmallestSide && side <= kLargestSide;
  };
  const auto placed = [&](int32_t coordinate) {
    return coordinate > -kLargestSide && coordinate < kLargestSide;
  };
  if (!fits(width) || !fits(height) || !placed(left) || !placed(top)) return std::nullopt;
  return QRect(left, top, width, height);
}

}  // namespace

std::optional<LongViewSettings> IniReadLongView(const IniFileText& file) {
  const QByteArray& text = file.text;
  if (!IniHasSection(text, kLongViewSection)) return std::nullopt;
  LongViewSettings settings;
  settings.Open = ReadFlag(text, "Open", settings.Open);
  // A number out of range moves to the nearer bound here, while Curves and Palette ignore one.
  if (const std::optional<int32_t> days = ReadNumber(text, "Days"))
    settings.Days = std::clamp(*days, LongViewSettings::kFewestDays, LongViewSettings::kMostDays);
  // The range is checked before the cast, which would turn 256 into 0.
  if (const std::optional<int32_t> curves = ReadNumber(text, "Curves");
      curves && *curves >= 0 && *curves <= 0xFF)
    settings.Curves = uint8_t(*curves);
  if (const std::optional<int32_t> palette = ReadNumber(text, "Palette");
      palette && *palette >= 0 && *palette < LongViewSettings::kPalettes)
    settings.Palette = *palette;
  settings.ShadeCritical = ReadFlag(text, "ShadeCritical", settings.ShadeCritical);
  if (const std::optional<QByteArray> with = IniReadValue(text, kLongViewSection, "With"))
    settings.With = IniTextString(*with, file.encoding);
  settings.Place = ReadPlace(text);
  return settings;
}

bool IniSetLongView(IniFileText& file, const LongViewSettings& settings) {
  const auto number = [](int32_t value) { return QByteArray::number(value); };
  std::vector<std::pair<QByteArrayView, QByteArray>> values{
      {"Open", number(settings.Open)},
      {"Days", number(settings.Days)},
      {"Curves", number(settings.Curves)},
      {"Palette", number(settings.Palette)},
      {"ShadeCritical", number(settings.ShadeCritical)},
      // Quoted, so that a name that begins and ends with a quote reads back as it is.
      {"With", '"' + IniTextBytes(settings.With, file.encoding) + '"'}};
  // Without a place the four keys are not touched, and any already in the file stay.
  if (settings.Place) {
    const QRect& place = *settings.Place;
    const std::array<int32_t, 4> numbers{place.left(), place.top(), place.width(), place.height()};
    for (size_t i = 0; i < kPlaceKeys.size(); ++i)
      values.emplace_back(kPlaceKeys[i], number(numbers[i]));
  }
  bool changed = false;
  // With |= each key is written; a short-circuiting || would stop calling IniSetValue after the
  // first change.
  for (const auto& [key, value] : values)
    changed |= IniSetValue(file.text, kLongViewSection, key, value);
  return changed;
}
