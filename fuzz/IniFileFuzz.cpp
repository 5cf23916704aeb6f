// Reads, parses and rewrites the settings' three keys and the [People] section in whatever bytes
// the fuzzer gives, as 8-bit text or as UTF-16 of either byte order, merging a run's changes to
// the people into it, and takes the bytes as a command-line path too. It stops at the first line
// the program does not own that comes out changed, at a list of people that does not read back
// as merged, at a key that does not read back as written, at a path whose bytes do not come back,
// or at a file that a
// write made to fail at any one system call does not leave exactly as it was. The file may have
// a second name, which makes the write go into the file itself after keeping a copy of the old
// bytes; that copy's making and putting back are made to fail too.
#include <dirent.h>
#include <stdlib.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "files/FileCalls.h"
#include "files/FilePath.h"
#include "files/WholeFileWrite.h"
#include "settings/IniEncoding.h"
#include "settings/IniText.h"
#include "settings/PeopleSection.h"
#include "settings/TIniFile.h"
#include "support/ScopedSeam.h"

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

QByteArray WriteKeys(QByteArray text, const std::array<int32_t, 3>& values) {
  for (size_t i = 0; i < kKeys.size(); ++i)
    IniSetValue(text, kSection, kKeys[i], QByteArray::number(values[i]));
  return text;
}

void CheckRewrite(const QByteArray& before, const std::array<int32_t, 3>& values) {
  // A number written by the program reads back; any text parses or gives nothing.
  Check(IniParseInteger(QByteArray::number(values[0])) == values[0]);
  (void)IniParseInteger(before);
  for (QByteArrayView key : kKeys) {
    if (const auto value = IniReadValue(before, kSection, key)) (void)IniParseInteger(*value);
  }

  const QByteArray after = WriteKeys(before, values);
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
}

// The people read are at most a hundred good ones. A run that changed nothing writes nothing; one
// that removed its first person and added another writes a file that reads without the one and
// with the other, and changes nothing outside the section; merged again, nothing changes at all.
void CheckPeople(const IniFileText& before) {
  const std::vector<Person> people = IniReadPeople(before, kDateRange);
  Check(qsizetype(people.size()) <= kMostPeople);
  for (const Person& person : people) {
    Check(PersonName(person.Name) == person.Name);
    Check(person.BirthDay >= kDateRange.First && person.BirthDay <= kDateRange.Last);
  }
  IniFileText same = before;
  Check(!IniMergePeople(same, people, people, kDateRange) && same.text == before.text);

  std::vector<Person> changed = people;
  const Person added{kDateRange.First, QStringLiteral("Added \U0001F33B")};
  if (!changed.empty()) changed.erase(changed.begin());
  const bool adding = std::none_of(changed.begin(), changed.end(),
                                   [&](const Person& p) { return p.Name == added.Name; });
  if (adding) changed.push_back(added);
  IniFileText after = before;
  IniMergePeople(after, people, changed, kDateRange);
  const std::vector<Person> read = IniReadPeople(after, kDateRange);
  if (!people.empty() && people.front().Name != added.Name) {
    Check(std::none_of(read.begin(), read.end(),
                       [&](const Person& p) { return p.Name == people.front().Name; }));
  }
  if (adding && qsizetype(read.size()) < kMostPeople) {
    Check(std::find(read.begin(), read.end(), added) != read.end());
  }
  if (const auto body = IniSectionBody(before.text, kPeopleSection)) {
    Check(after.text.startsWith(QByteArrayView(before.text).first(body->first)));
    Check(after.text.endsWith(QByteArrayView(before.text).sliced(body->second)));
  } else {
    Check(after.text.startsWith(before.text));
  }
  IniFileText again = after;
  Check(!IniMergePeople(again, read, read, kDateRange) && again.text == after.text);
}

// A command-line argument, any bytes up to its end, reaches the file system as those bytes.
void CheckArgument(const QByteArray& bytes) {
  const QByteArray argument = bytes.left(bytes.indexOf('\0'));
  Check(EncodePath(ArgumentText(argument.constData())) == argument);
}

// The system's calls, but the one numbered `failing` fails as a full or failing disk would.
class FailAtCall : public FileCalls {
 public:
  explicit FailAtCall(int failing) : failing_(failing) {}
  ssize_t Write(int fd, const void* data, size_t size) override {
    return Fails() ? -1 : FileCalls::Write(fd, data, size);
  }
  ssize_t WriteAt(int fd, const void* data, size_t size, off_t offset) override {
    return Fails() ? -1 : FileCalls::WriteAt(fd, data, size, offset);
  }
  int Allocate(int fd, off_t size) override {
    return Fails() ? ENOSPC : FileCalls::Allocate(fd, size);
  }
  int Truncate(int fd, off_t size) override { return Fails() ? -1 : FileCalls::Truncate(fd, size); }
  int Sync(int fd) override { return Fails() ? -1 : FileCalls::Sync(fd); }
  int Close(int fd) override {
    if (!Fails()) return FileCalls::Close(fd);
    FileCalls::Close(fd);
    return -1;
  }
  int Rename(const char* from, const char* to) override {
    return Fails() ? -1 : FileCalls::Rename(from, to);
  }
  int SyncFolder(int fd) override { return Fails() ? -1 : FileCalls::SyncFolder(fd); }
  int OpenFolder(const char* path) override { return Fails() ? -1 : FileCalls::OpenFolder(path); }

 private:
  bool Fails() {
    if (calls_++ != failing_) return false;
    errno = failing_ % 2 ? EIO : ENOSPC;
    return true;
  }
  int failing_;
  int calls_ = 0;
};

// A folder of its own, on a memory file system where there is one, removed at the end. Its name
// is kept in plain storage, which the exit handler can still read after static objects are gone.
char folderName[64];

const QByteArray& Folder() {
  static const QByteArray folder = [] {
    std::strcpy(folderName,
                QFile::exists("/dev/shm") ? "/dev/shm/ini_fuzz.XXXXXX" : "/tmp/ini_fuzz.XXXXXX");
    Check(::mkdtemp(folderName) != nullptr);
    std::atexit([] {
      for (const char* name : {"/ondulor.ini", "/second name"})
        ::unlink((std::string(folderName) + name).c_str());
      ::rmdir(folderName);
    });
    return QByteArray(folderName) + '/';
  }();
  return folder;
}

int FilesIn(const QByteArray& folder) {
  int count = 0;
  DIR* dir = ::opendir(folder.constData());
  while (const dirent* entry = dir ? ::readdir(dir) : nullptr)
    count += std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0;
  if (dir) ::closedir(dir);
  return count;
}

QByteArray Contents(const QByteArray& path) {
  QFile in(DecodePath(path));
  Check(in.open(QIODevice::ReadOnly));
  return in.readAll();
}

// Once the next reader has cleared what the write left, the file on disk is untouched or whole,
// in its own encoding, under each of its names, with nothing beside it. A write that could not
// be made lasting reports failure with the new bytes in place, whole.
void CheckFileWrite(const QByteArray& file, const std::array<int32_t, 3>& values, bool secondName,
                    int failing) {
  const QByteArray path = Folder() + "ondulor.ini";
  const QByteArray otherPath = Folder() + "second name";
  ::unlink(otherPath.constData());
  QFile out(DecodePath(path));
  Check(out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(file) == file.size());
  out.close();
  if (secondName) Check(::link(path.constData(), otherPath.constData()) == 0);
  IniFileText expected = DecodeIniFile(file);
  expected.text = WriteKeys(expected.text, values);
  const QByteArray whole = EncodeIniFile(expected);

  FailAtCall calls(failing);
  bool written = false;
  {
    const ScopedSeam<FileCalls*> failingCalls(SetFileCalls, &calls);
    written = TIniFile(path).WriteIntegers(
        "Options", {{"Last BirthDate", values[0]}, {"Last Use", values[1]}, {"Lang", values[2]}});
    ClearLeftovers(path);
  }
  ClearLeftovers(path);
  const QByteArray now = Contents(path);
  Check(written ? now == whole : now == file || now == whole);
  if (secondName) Check(Contents(otherPath) == now);
  Check(FilesIn(Folder()) == (secondName ? 2 : 1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::array<int32_t, 3> values{};
  const size_t head = std::min(size, sizeof values);
  std::memcpy(values.data(), data, head);
  // After the values, one byte: the encoding in its low two bits, whether the file has a second
  // name in the next, the call to fail above them.
  const uint8_t mode = size > head ? data[head] : 0;
  const size_t textStart = std::min(size, head + 1);
  QByteArray file(reinterpret_cast<const char*>(data + textStart), qsizetype(size - textStart));
  if ((mode & 3) == 1) file.prepend("\xFF\xFE");
  if ((mode & 3) == 2) file.prepend("\xFE\xFF");

  const IniFileText decoded = DecodeIniFile(file);
  Check(EncodeIniFile(decoded) == file);
  CheckRewrite(decoded.text, values);
  CheckPeople(decoded);
  CheckArgument(file);
  if ((mode & 3) != 3) CheckFileWrite(file, values, mode & 4, mode >> 3);
  return 0;
}
