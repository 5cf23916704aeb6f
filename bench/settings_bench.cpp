// The settings file at a size no one writes by hand: 100 MB of line ends. Start-up reads two
// keys and the people from one read of it and the close writes three, each in time in proportion to
// the file and in at most about three times its size in memory. Floors, measured in the same run:
// reading the file once, and writing its bytes once to a new file with a sync. The start is
// measured again on 100 MB of a hostile [People] section: bad, binary and duplicate keys, each
// skipped. Targets: the start's reads at most 4 floors and under 3 s; the close at most 4 floors;
// the close's memory at most 3.5 times the file.
#include <sys/resource.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

#include "files/FilePath.h"
#include "files/RegularFile.h"
#include "files/WholeFileWrite.h"
#include "settings/IniText.h"
#include "settings/PeopleSection.h"
#include "settings/TIniFile.h"

namespace {

constexpr qsizetype kFileSize = 100 * 1000 * 1000;
constexpr int kRounds = 5;

double BestSeconds(const std::function<void()>& setUp, const std::function<void()>& work) {
  double best = 1e9;
  for (int round = 0; round < kRounds; ++round) {
    setUp();
    const auto start = std::chrono::steady_clock::now();
    work();
    best = std::min(
        best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

long PeakKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

int main() {
  QTemporaryDir folder;
  const QByteArray path = EncodePath(folder.filePath("ondulor.ini"));
  const QByteArray copy = EncodePath(folder.filePath("copy.ini"));
  const QByteArray lineEnds(kFileSize, '\n');
  const auto put = [&] { WriteWholeFile(path, lineEnds); };
  const auto none = [] {};

  // The close first, while the process is small, so that its peak is its own.
  put();
  const long before = PeakKiB();
  TIniFile(path).WriteIntegers("Options",
                               {{"Last BirthDate", 25000}, {"Last Use", 46000}, {"Lang", 1}});
  const double memory = double(PeakKiB() - before) * 1024 / kFileSize;

  const auto startOn = [&](const QByteArray& file) {
    return BestSeconds(none, [&] {
      const IniFileText text = TIniFile(file).ReadText();
      (void)IniReadInteger(text.text, "Options", "Last BirthDate", 0);
      (void)IniReadInteger(text.text, "Options", "Lang", 0);
      (void)IniReadPeople(text, {-109205, 2958465});
    });
  };
  const double readFloor = BestSeconds(none, [&] { (void)ReadRegularFile(path); });
  const double start = startOn(path);

  const QByteArray hostilePath = EncodePath(folder.filePath("hostile.ini"));
  QByteArray hostile = "[People]\n";
  hostile.reserve(kFileSize + 64);
  for (int i = 0; hostile.size() < kFileSize; ++i)
    hostile += "Person" + QByteArray::number(i % 1000) + '=' + QByteArray::number(i) + "x,\xff\n";
  WriteWholeFile(hostilePath, hostile);
  hostile.clear();
  const double hostileFloor = BestSeconds(none, [&] { (void)ReadRegularFile(hostilePath); });
  const double hostileStart = startOn(hostilePath);
  const double writeFloor =
      BestSeconds(none, [&] { WriteWholeFile(copy, ReadRegularFile(path).bytes); });
  const double close = BestSeconds(put, [&] {
    TIniFile(path).WriteIntegers("Options",
                                 {{"Last BirthDate", 25000}, {"Last Use", 46000}, {"Lang", 1}});
  });

  const bool met = start <= 4 * readFloor && start < 3 && hostileStart <= 4 * hostileFloor &&
                   hostileStart < 3 && close <= 4 * writeFloor && memory <= 3.5;
  std::printf("settings file of %lld MB of line ends, best of %d:\n", kFileSize / 1000000LL,
              kRounds);
  std::printf(
      "  start (two keys and the people read): %.3f s = %.2f reads of %.3f s (target <= 4, < 3 "
      "s)\n",
      start, start / readFloor, readFloor);
  std::printf(
      "  start on a hostile [People] section: %.3f s = %.2f reads of %.3f s (target <= 4, "
      "< 3 s)\n",
      hostileStart, hostileStart / hostileFloor, hostileFloor);
  std::printf("  close (three keys written): %.3f s = %.2f copies of %.3f s (target <= 4)\n", close,
              close / writeFloor, writeFloor);
  std::printf("  close memory: %.2f times the file (target <= 3.5)\n", memory);
  std::printf("%s\n", met ? "targets met" : "TARGET MISSED");
  return met ? 0 : 1;
}
