/*
 * Builds and recognises the names of temporaries and writes byte arrays out in full.
 * RandomTemporaryName and IsTemporaryName share one prefix, length and character set, so what the
 * first makes the second accepts. Change these only together, or clean-up misses leftovers.
 */
#include "files/WholeFileParts.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>

#include "files/FileCalls.h"
#include "files/FilePath.h"

namespace {

constexpr int kRandomLength = 12;
constexpr QByteArrayView kRandomCharacters(
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");

QByteArray TemporaryPrefix(QByteArrayView name, QByteArrayView marker) {
  return '.' + name.toByteArray() + '.' + marker.toByteArray() + '-';
}

}  // namespace

QByteArray FolderOf(const QByteArray& path) {
  const qsizetype separator = LastSeparator(path);
  return separator < 0 ? QByteArray("./") : path.first(separator + 1);
}

QByteArray NameOf(const QByteArray& path) {
  return path.sliced(LastSeparator(path) + 1);
}

bool IsTemporaryName(QByteArrayView entry, QByteArrayView name, QByteArrayView marker) {
  const QByteArray prefix = TemporaryPrefix(name, marker);
  // For "notes.txt" and "ondulor-tmp" the prefix has 23 bytes, so only entries of exactly 35 go on
  // to the character check.
  if (entry.size() != prefix.size() + kRandomLength || !entry.startsWith(prefix)) return false;
  for (char c : entry.sliced(prefix.size()))
    if (!kRandomCharacters.contains(c)) return false;
  return true;
}

QByteArray RandomTemporaryName(const QByteArray& path, QByteArrayView marker) {
  QByteArray random(kRandomLength, Qt::Uninitialized);
  for (char& c : random)
    c = kRandomCharacters[QRandomGenerator::global()->bounded(int(kRandomCharacters.size()))];
  return FolderOf(path) + TemporaryPrefix(NameOf(path), marker) + random;
}

bool WriteAll(int fd, const QByteArray& bytes, bool fromStart) {
  size_t done = 0;
  while (done < size_t(bytes.size())) {
    const char* data = bytes.constData() + done;
    const size_t size = std::min(kWriteChunk, size_t(bytes.size()) - done);
    const ssize_t written =
        fromStart ? Files().WriteAt(fd, data, size, off_t(done)) : Files().Write(fd, data, size);
    if (written < 0 && errno == EINTR) continue;
    // A write that takes nothing counts as failure, since done would never move and the loop never
    // end. A short write is no failure: the next round resumes after the bytes taken.
    if (written <= 0) return false;
    done += size_t(written);
  }
  return true;
}
