#include "files/WholeFileWrite.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <optional>

#include "files/FileCalls.h"
#include "files/FilePath.h"
#include "files/RegularFile.h"
#include "support/ScopedSeam.h"

namespace {

// Windows replaces a file keeping its identity, so it never writes into the file itself, and its
// rename is written through without syncing the folder.
#ifdef _WIN32
constexpr bool kPosixFiles = false;
#else
constexpr bool kPosixFiles = true;
#endif

const QByteArray kOld = "; kept by hand\r\n[Options]\r\nLang=2\r\n";
const QByteArray kNew = "[Options]\r\nLang=3\r\nLast Use=46000\r\n" + QByteArray(300000, ';');

// The system's calls, but for the one a case makes fail.
class FailingCalls : public FileCalls {
 public:
  enum class Step { ShortWrite, WriteFull, CloseFull, Allocate, Sync, Rename, FolderSync };

  explicit FailingCalls(Step step) : step_(step) {}

  // A short write is followed by a full disk, as when the disk fills up midway.
  ssize_t Write(int fd, const void* data, size_t size) override {
    const int call = writes_++;
    if (step_ == Step::ShortWrite && call == 0) return FileCalls::Write(fd, data, size / 2);
    if (step_ == Step::ShortWrite || step_ == Step::WriteFull) return Fail(ENOSPC);
    return FileCalls::Write(fd, data, size);
  }
  // The same into the file itself; putting the old bytes back afterwards still works.
  ssize_t WriteAt(int fd, const void* data, size_t size, off_t offset) override {
    const int call = writes_++;
    if (step_ == Step::ShortWrite && call == 0)
      return FileCalls::WriteAt(fd, data, size / 2, offset);
    if ((step_ == Step::ShortWrite && call == 1) || (step_ == Step::WriteFull && call == 0))
      return Fail(ENOSPC);
    return FileCalls::WriteAt(fd, data, size, offset);
  }
  int Allocate(int fd, off_t size) override {
    return step_ == Step::Allocate ? ENOSPC : FileCalls::Allocate(fd, size);
  }
  int Sync(int fd) override {
    if (step_ == Step::Sync && syncs_++ == 0) return Fail(EIO);
    return FileCalls::Sync(fd);
  }
  int Close(int fd) override {
    if (step_ != Step::CloseFull) return FileCalls::Close(fd);
    FileCalls::Close(fd);
    return Fail(ENOSPC);
  }
  int Rename(const char* from, const char* to) override {
    return step_ == Step::Rename ? Fail(EIO) : FileCalls::Rename(from, to);
  }
  int SyncFolder(int fd) override {
    return step_ == Step::FolderSync ? Fail(EIO) : FileCalls::SyncFolder(fd);
  }

 private:
  static int Fail(int error) {
    errno = error;
    return -1;
  }
  Step step_;
  int writes_ = 0;
  int syncs_ = 0;
};

class WholeFile : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }

  QByteArray Path(const char* name = "ondulor.ini") const {
    return EncodePath(folder.filePath(name));
  }
  static void Put(const QByteArray& path, const QByteArray& bytes) {
    QFile file(DecodePath(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }
  static QByteArray Get(const QByteArray& path) {
    QFile file(DecodePath(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
  }
  // Hidden ones included: the writer's temporaries are.
  QStringList Entries() const {
    return QDir(folder.path()).entryList(QDir::Files | QDir::System | QDir::Hidden);
  }

  QTemporaryDir folder;
};

struct Fault {
  const char* name;
  FailingCalls::Step step;
  bool byRename;  // whether replacing the file by a rename meets this step
  bool inPlace;   // whether a write into the file itself does
  int error;      // what the failing call says, and so the reason the caller hears
};

class InjectedFault : public WholeFile, public testing::WithParamInterface<Fault> {};

// Whichever step fails, the old file keeps every byte, no temporary is left and the caller
// hears of it; a file with a second name is written in place, and the same holds there.
TEST_P(InjectedFault, LeavesTheOldFileAndNoTemporary) {
  for (const bool secondName : {false, true}) {
    if (!(secondName ? kPosixFiles && GetParam().inPlace : GetParam().byRename)) continue;
    SCOPED_TRACE(secondName ? "written in place" : "replaced by rename");
    QDir(folder.path()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder.path()));
    Put(Path(), kOld);
#ifndef _WIN32
    if (secondName) {
      ASSERT_EQ(::link(Path().constData(), Path("other name").constData()), 0);
    }
#endif
    FailingCalls calls(GetParam().step);
    WriteOutcome written;
    {
      const ScopedSeam<FileCalls*> failing(SetFileCalls, &calls);
      written = WriteWholeFile(Path(), kNew);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(written.Error, GetParam().error);
    EXPECT_EQ(Get(Path()), kOld);
    QStringList expected{"ondulor.ini"};
    if (secondName) expected.append("other name");
    EXPECT_EQ(Entries(), expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    EachStep, InjectedFault,
    testing::Values(Fault{"ShortWrite", FailingCalls::Step::ShortWrite, true, true, ENOSPC},
                    Fault{"FullDiskAtWrite", FailingCalls::Step::WriteFull, true, true, ENOSPC},
                    Fault{"FullDiskAtFlush", FailingCalls::Step::CloseFull, true, false, ENOSPC},
                    Fault{"FullDiskAtReserve", FailingCalls::Step::Allocate, false, true, ENOSPC},
                    Fault{"IoErrorAtSync", FailingCalls::Step::Sync, true, true, EIO},
                    Fault{"FailingRename", FailingCalls::Step::Rename, true, false, EIO},
                    Fault{"FailingFolderSync", FailingCalls::Step::FolderSync, kPosixFiles, false,
                          EIO}),
    [](const auto& info) { return std::string(info.param.name); });

// Names that are not text, hard links, owners and mode bits are POSIX's.
#ifndef _WIN32
TEST_F(WholeFile, WorksInAFolderWhoseNameIsNotText) {
  const QByteArray latin1Folder = Path("\xE9t\xE9");
  ASSERT_EQ(::mkdir(latin1Folder.constData(), 0755), 0);
  const QByteArray path = latin1Folder + "/ondulor.ini";
  ASSERT_TRUE(WriteWholeFile(path, kOld));
  ASSERT_TRUE(WriteWholeFile(path, kNew));
  EXPECT_EQ(ReadRegularFile(path).bytes, kNew);
  EXPECT_EQ(Get(path), kNew);
}

// A file with a second name keeps it: the bytes go into the file both names share.
TEST_F(WholeFile, KeepsHardLinksTogether) {
  Put(Path(), kOld);
  ASSERT_EQ(::link(Path().constData(), Path("shared.ini").constData()), 0);
  ASSERT_TRUE(WriteWholeFile(Path(), kNew));
  EXPECT_EQ(Get(Path("shared.ini")), kNew);
  ASSERT_TRUE(WriteWholeFile(Path(), "short"));
  EXPECT_EQ(Get(Path("shared.ini")), "short") << "the rest of the longer contents cut off";
}

// The system's calls, but the process is killed at the one numbered `at`, as a logout that
// runs out of patience or the out-of-memory killer may strike anywhere in a save.
class KillAtCall : public FileCalls {
 public:
  explicit KillAtCall(int at) : at_(at) {}
  ssize_t Write(int fd, const void* data, size_t size) override {
    Count();
    return FileCalls::Write(fd, data, size);
  }
  ssize_t WriteAt(int fd, const void* data, size_t size, off_t offset) override {
    Count();
    return FileCalls::WriteAt(fd, data, size, offset);
  }
  int Allocate(int fd, off_t size) override {
    Count();
    return FileCalls::Allocate(fd, size);
  }
  int Truncate(int fd, off_t size) override {
    Count();
    return FileCalls::Truncate(fd, size);
  }
  int Sync(int fd) override {
    Count();
    return FileCalls::Sync(fd);
  }
  int Close(int fd) override {
    Count();
    return FileCalls::Close(fd);
  }
  int Rename(const char* from, const char* to) override {
    Count();
    return FileCalls::Rename(from, to);
  }
  int SyncFolder(int fd) override {
    Count();
    return FileCalls::SyncFolder(fd);
  }
  int OpenFolder(const char* path) override {
    Count();
    return FileCalls::OpenFolder(path);
  }

 private:
  void Count() {
    if (calls_++ == at_) ::raise(SIGKILL);
  }
  int at_;
  int calls_ = 0;
};

// Runs what in a child process that is killed at its file call numbered `at`: what returned,
// or nothing when the kill came first.
std::optional<bool> RunKilledAt(int at, const std::function<bool()>& what) {
  const pid_t child = ::fork();
  if (child == 0) {
    KillAtCall calls(at);
    const ScopedSeam<FileCalls*> killing(SetFileCalls, &calls);
    ::_exit(what() ? 0 : 1);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) {
    ADD_FAILURE() << "no child process";
    return false;
  }
  if (WIFSIGNALED(status)) {
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    return std::nullopt;
  }
  return WEXITSTATUS(status) == 0;
}

struct KilledSave {
  const char* name;
  bool secondName;  // written in place
  QByteArray before, after;
};

class KilledSaves : public WholeFile, public testing::WithParamInterface<KilledSave> {};

// Killed at any call of a save, the writer leaves the old file or the new one, byte for byte and
// under every name it has, once the next reader has cleared what was left; nothing else stays.
// A reader killed while it puts old bytes back leaves them to be put back by the one after.
TEST_P(KilledSaves, LeaveTheOldFileOrTheNew) {
  const KilledSave& save = GetParam();
  QStringList expected{"ondulor.ini"};
  if (save.secondName) expected.append("other name");
  const auto clearLeftovers = [this] {
    ClearLeftovers(Path());
    return true;
  };
  bool finished = false;
  for (int at = 0; !finished; ++at) {
    ASSERT_LT(at, 100) << "a save of this many calls";
    SCOPED_TRACE(testing::Message() << "save killed at call " << at);
    QDir(folder.path()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder.path()));
    Put(Path(), save.before);
    if (save.secondName) {
      ASSERT_EQ(::link(Path().constData(), Path("other name").constData()), 0);
    }
    const std::optional<bool> saved =
        RunKilledAt(at, [&] { return WriteWholeFile(Path(), save.after).Written; });
    finished = saved.has_value();
    if (finished) {
      EXPECT_TRUE(*saved);
    }
    for (int readerAt = 0; !RunKilledAt(readerAt, clearLeftovers); ++readerAt) {
      ASSERT_LT(readerAt, 100) << "a clean-up of this many calls";
    }
    const QByteArray now = Get(Path());
    EXPECT_TRUE(now == save.before || now == save.after) << now.size() << " bytes";
    if (finished) {
      EXPECT_EQ(now, save.after);
    }
    if (save.secondName) {
      EXPECT_EQ(Get(Path("other name")), now);
    }
    EXPECT_EQ(Entries(), expected);
  }
}

INSTANTIATE_TEST_SUITE_P(EachCall, KilledSaves,
                         testing::Values(KilledSave{"Growing", false, kOld, kNew},
                                         KilledSave{"Shrinking", false, kNew, kOld},
                                         KilledSave{"GrowingInPlace", true, kOld, kNew},
                                         KilledSave{"ShrinkingInPlace", true, kNew, kOld}),
                         [](const auto& info) { return std::string(info.param.name); });

// A writer killed between making the old file's second name and the rename leaves that name:
// the next save clears it first, and so replaces the file rather than writing into it.
TEST_F(WholeFile, ClearsALeftoverSecondNameBeforeChoosingHowToWrite) {
  Put(Path(), kOld);
  ASSERT_EQ(::link(Path().constData(), Path(".ondulor.ini.ondulor-tmp-aB3dE9fG7hJ2").constData()),
            0);
  struct stat before {};
  ASSERT_EQ(::stat(Path().constData(), &before), 0);
  ASSERT_TRUE(WriteWholeFile(Path(), kNew));
  struct stat after {};
  ASSERT_EQ(::stat(Path().constData(), &after), 0);
  EXPECT_NE(after.st_ino, before.st_ino) << "written in place";
  EXPECT_EQ(after.st_nlink, 1u);
  EXPECT_EQ(Get(Path()), kNew);
  EXPECT_EQ(Entries(), QStringList{"ondulor.ini"});
}

// The folder cannot be opened to make the rename last: the save is reported, and the new file,
// whole, stays.
TEST_F(WholeFile, ReportsASaveThatCannotBeMadeLasting) {
  class NoFolder : public FileCalls {
    int OpenFolder(const char*) override {
      errno = EACCES;
      return -1;
    }
  } calls;
  Put(Path(), kOld);
  {
    const ScopedSeam<FileCalls*> noFolder(SetFileCalls, &calls);
    EXPECT_FALSE(WriteWholeFile(Path(), kNew));
  }
  EXPECT_EQ(Get(Path()), kNew);
  EXPECT_EQ(Entries(), QStringList{"ondulor.ini"});
}

// Another user's file saved by the administrator stays that user's, with its mode.
TEST_F(WholeFile, KeepsOwnerGroupAndModeWhenTheAdministratorSaves) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the administrator";
  Put(Path(), kOld);
  ASSERT_EQ(::chown(Path().constData(), 65534, 65534), 0);
  ASSERT_EQ(::chmod(Path().constData(), 02664), 0);
  ASSERT_TRUE(WriteWholeFile(Path(), kNew));
  struct stat info {};
  ASSERT_EQ(::stat(Path().constData(), &info), 0);
  EXPECT_EQ(info.st_uid, 65534u);
  EXPECT_EQ(info.st_gid, 65534u);
  EXPECT_EQ(info.st_mode & 07777, 02664u);
  EXPECT_EQ(Get(Path()), kNew);
}
#endif

#ifndef _WIN32
// Where a path leads decides whether it is written: never onto a device, a pipe or a folder,
// never through a link to nothing; nothing changes then.
TEST_F(WholeFile, RefusesWhatIsNoRegularFile) {
  ASSERT_EQ(::mkfifo(Path("pipe").constData(), 0644), 0);
  ASSERT_EQ(::mkdir(Path("folder").constData(), 0755), 0);
  const struct {
    const char* name;
    const char* linkTo;  // nullptr: the name itself
    WriteRefusal refusal;
  } cases[] = {{"pipe", nullptr, WriteRefusal::NotRegular},
               {"folder", nullptr, WriteRefusal::NotRegular},
               {"full.png", "/dev/full", WriteRefusal::NotRegular},
               {"to pipe.png", "pipe", WriteRefusal::NotRegular},
               {"nowhere.png", "gone/nothing.png", WriteRefusal::LinkDangles},
               {"loop.png", "loop.png", WriteRefusal::LinkLoops}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.linkTo) {
      ASSERT_EQ(::symlink(c.linkTo, Path(c.name).constData()), 0);
    }
    const WriteOutcome written = WriteWholeFile(Path(c.name), kNew);
    EXPECT_FALSE(written);
    EXPECT_EQ(written.Refusal, c.refusal);
    EXPECT_FALSE(written.Reason().isEmpty());
  }
  struct stat device {};
  ASSERT_EQ(::stat("/dev/full", &device), 0);
  EXPECT_TRUE(S_ISCHR(device.st_mode));
  struct stat pipe {};
  ASSERT_EQ(::stat(Path("pipe").constData(), &pipe), 0);
  EXPECT_TRUE(S_ISFIFO(pipe.st_mode));
  EXPECT_FALSE(QFile::exists(folder.filePath("gone")));
  EXPECT_EQ(Entries().filter(".ondulor-tmp-"), QStringList());
}

// A link of one's own to one's own file: the file gets the bytes, the link stays a link.
TEST_F(WholeFile, WritesThroughALinkToARegularFile) {
  Put(Path("target.png"), kOld);
  ASSERT_EQ(::symlink("target.png", Path("link.png").constData()), 0);
  ASSERT_TRUE(WriteWholeFile(Path("link.png"), kNew));
  struct stat link {};
  ASSERT_EQ(::lstat(Path("link.png").constData(), &link), 0);
  EXPECT_TRUE(S_ISLNK(link.st_mode));
  EXPECT_EQ(Get(Path("target.png")), kNew);
}

// In a folder that all may write and whose entries are their owners' (/tmp), a link another user
// made is not followed, whatever the system's own protected_symlinks says: else anyone could
// make the administrator overwrite any file. Nor is a temporary of another user's put back.
TEST_F(WholeFile, FollowsNoLinkAnotherUserPlantedInASharedFolder) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the administrator, to plant another user's link";
  constexpr uid_t kOtherUser = 65534;
  ASSERT_EQ(::chmod(folder.path().toUtf8().constData(), 01777), 0);
  Put(Path("root's file"), kOld);
  ASSERT_EQ(::symlink("root's file", Path("planted.png").constData()), 0);
  ASSERT_EQ(::lchown(Path("planted.png").constData(), kOtherUser, kOtherUser), 0);
  const WriteOutcome written = WriteWholeFile(Path("planted.png"), kNew);
  EXPECT_FALSE(written);
  EXPECT_EQ(written.Refusal, WriteRefusal::LinkUnsafe);
  EXPECT_EQ(Get(Path("root's file")), kOld);

  const QByteArray trap = Path(".root's file.ondulor-undo-aB3dE9fG7hJ2");
  Put(trap, "planted bytes");
  ASSERT_EQ(::chown(trap.constData(), kOtherUser, kOtherUser), 0);
  ClearLeftovers(Path("root's file"));
  EXPECT_EQ(Get(Path("root's file")), kOld);
  EXPECT_TRUE(QFile::exists(DecodePath(trap)));
}
#endif

// The bytes may come from what writes to a device, as a picture does; its failure writes nothing.
TEST_F(WholeFile, TakesTheBytesOfAWriterToADevice) {
  ASSERT_TRUE(WriteWholeFile(Path(), [](QIODevice& device) { return device.write(kNew) > 0; }));
  EXPECT_EQ(Get(Path()), kNew);
  const WriteOutcome failed = WriteWholeFile(Path(), [](QIODevice& device) {
    device.write(kOld);
    return false;
  });
  EXPECT_FALSE(failed);
  EXPECT_EQ(failed.Refusal, WriteRefusal::NotMade);
  EXPECT_EQ(Get(Path()), kNew);
}

// Only a temporary of our own naming that no writer holds is taken; a user's copy with a name
// like it is not, whatever it looks like.
TEST_F(WholeFile, RemovesOnlyTemporariesLeftByACrash) {
  const QStringList kept{".ondulor.ini.ondulor-tmp-short",
                         ".other.ini.ondulor-tmp-aB3dE9fG7hJ2",
                         "ondulor.ini.aB3dE9",
                         "ondulor.ini.aB3dE9.tmp",
                         "ondulor.ini.backup",
                         "ondulor.ini.backup.tmp",
                         "ondulor.ini.before.tmp",
                         "ondulor.ini.ondulor-tmp-aB3dE9fG7hJ2"};
  for (const QString& name : kept)
    Put(Path(name.toUtf8().constData()), "x");
  Put(Path(".ondulor.ini.ondulor-tmp-aB3dE9fG7hJ2"), "x");
  ASSERT_TRUE(WriteWholeFile(Path(), kOld));
  QStringList expected = kept + QStringList{"ondulor.ini"};
  expected.sort();
  EXPECT_EQ(Entries(), expected);
}

}  // namespace
