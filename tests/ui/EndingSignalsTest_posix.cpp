#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <functional>
#include <initializer_list>

namespace {

// Whether the signal is set in one of the masks of /proc/<pid>/status: "SigCgt" when the
// process has put its own handler on it, "SigIgn" when it ignores it.
bool InMask(qint64 pid, const QByteArray& mask, int number) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith(mask + ':'))
      return (line.mid(mask.size() + 1).trimmed().toULongLong(nullptr, 16) >> (number - 1)) & 1;
  }
  return false;
}

// The program copied into a folder of its own, where it keeps its settings, and started there
// on the offscreen platform. A program still running at the end is killed with the QProcess.
class Ondulor {
 public:
  QString Folder() const { return folder_.path(); }

  // `inChild` runs in the child just before the program replaces it, as a shell's set-up does.
  void Start(const std::function<void()>& inChild = {}) {
    ASSERT_TRUE(folder_.isValid());
    const QString program = folder_.filePath("ondulor");
    ASSERT_TRUE(QFile::copy(ONDULOR_PROGRAM, program));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process_.setProcessEnvironment(environment);
    if (inChild) process_.setChildProcessModifier(inChild);
    process_.start(program, {});
    ASSERT_TRUE(process_.waitForStarted());
  }

  // Waits until the program has put its own handler on each of the signals: it is then ready.
  void WaitUntilCatches(std::initializer_list<int> numbers) {
    const auto ready = [&] {
      return std::all_of(numbers.begin(), numbers.end(),
                         [&](int number) { return Has("SigCgt", number); });
    };
    for (int wait = 0; wait < 3000 && !ready(); ++wait)
      QThread::msleep(10);
    ASSERT_TRUE(ready()) << "never ready for the signals";
  }

  bool Has(const QByteArray& mask, int number) const {
    return InMask(process_.processId(), mask, number);
  }

  void Send(int number) {
    // Never 0, which would send the signal to the whole process group, the tests' own included.
    ASSERT_GT(process_.processId(), 0);
    ASSERT_EQ(::kill(pid_t(process_.processId()), number), 0);
  }

  // Ended as its close button ends it: normally, with the settings written beside it.
  void ExpectClosedWithTheSettingsSaved() {
    ASSERT_TRUE(process_.waitForFinished(30000));
    EXPECT_EQ(process_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process_.exitCode(), 0);
    QFile settings(folder_.filePath("ondulor.ini"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QByteArray text = settings.readAll();
    EXPECT_TRUE(text.startsWith("[Options]\r\nLast BirthDate=")) << text.toStdString();
    EXPECT_TRUE(text.contains("\r\nLast Use=")) << text.toStdString();
  }

  // Ended on the spot by the signal's own default action.
  void ExpectKilledBy(int number) {
    ASSERT_TRUE(process_.waitForFinished(30000));
    EXPECT_EQ(process_.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(process_.exitCode(), number) << "the signal the program ended of";
  }

 private:
  QTemporaryDir folder_;
  QProcess process_;
};

class EndingSignal : public testing::TestWithParam<int> {};

// A logout, a closed terminal and Ctrl+C each close the program as its close button does:
// the settings are written beside it.
TEST_P(EndingSignal, SavesTheSettingsAndEnds) {
  Ondulor ondulor;
  ASSERT_NO_FATAL_FAILURE(ondulor.Start());
  ASSERT_NO_FATAL_FAILURE(ondulor.WaitUntilCatches({GetParam()}));
  ASSERT_NO_FATAL_FAILURE(ondulor.Send(GetParam()));
  ondulor.ExpectClosedWithTheSettingsSaved();
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignal, testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

// Opens of a file or folder, as inotify reports them.
class OpenWatch {
 public:
  explicit OpenWatch(const QString& path)
      : fd_(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK)),
        watch_(::inotify_add_watch(fd_, QFile::encodeName(path).constData(), IN_OPEN)) {}
  ~OpenWatch() { ::close(fd_); }
  OpenWatch(const OpenWatch&) = delete;
  OpenWatch& operator=(const OpenWatch&) = delete;

  bool Watching() const { return fd_ >= 0 && watch_ >= 0; }
  // Forgets the opens reported so far.
  void Forget() {
    char events[4096];
    while (::read(fd_, events, sizeof events) > 0) {
    }
  }
  // Waits for the next open; false when none comes within half a minute.
  bool NextOpen() {
    pollfd ready{fd_, POLLIN, 0};
    return ::poll(&ready, 1, 30000) == 1;
  }

 private:
  int fd_;
  int watch_;
};

struct TwoSignals {
  int first, second;
};

void PrintTo(const TwoSignals& s, std::ostream* os) {
  *os << "SIG" << sigabbrev_np(s.first) << " then SIG" << sigabbrev_np(s.second);
}

class SecondSignal : public testing::TestWithParam<TwoSignals> {};

// A folder stands where the settings file goes, so the close, once it has looked at the file,
// stays in the message that it cannot be written until someone answers. A second signal then
// must end the program at once, as that signal ends a program that does not handle it.
TEST_P(SecondSignal, DuringTheCloseEndsTheProgramAtOnce) {
  const auto [first, second] = GetParam();
  Ondulor ondulor;
  const QString settings = QDir(ondulor.Folder()).filePath("ondulor.ini");
  ASSERT_TRUE(QDir().mkdir(settings));
  OpenWatch opens(settings);
  ASSERT_TRUE(opens.Watching());
  ASSERT_NO_FATAL_FAILURE(ondulor.Start());
  ASSERT_NO_FATAL_FAILURE(ondulor.WaitUntilCatches({SIGTERM, SIGHUP, SIGINT}));
  opens.Forget();  // the read at start

  ASSERT_NO_FATAL_FAILURE(ondulor.Send(first));
  ASSERT_TRUE(opens.NextOpen()) << "the close never reached the settings";
  ASSERT_NO_FATAL_FAILURE(ondulor.Send(second));
  ondulor.ExpectKilledBy(second);
}

INSTANTIATE_TEST_SUITE_P(Signals, SecondSignal,
                         testing::Values(TwoSignals{SIGINT, SIGINT}, TwoSignals{SIGTERM, SIGHUP}),
                         [](const auto& info) {
                           return std::string(sigabbrev_np(info.param.first)) + "Then" +
                                  sigabbrev_np(info.param.second);
                         });

class IgnoredAtStart : public testing::TestWithParam<int> {};

// nohup starts the program with SIGHUP ignored, and a shell without job control starts a
// background job with SIGINT ignored. The signal stays ignored, so that closing the terminal
// or a Ctrl+C meant for the shell leaves the program running, and a logout still closes it.
TEST_P(IgnoredAtStart, StaysIgnoredWhileSIGTERMStillCloses) {
  const int ignored = GetParam();
  Ondulor ondulor;
  ASSERT_NO_FATAL_FAILURE(ondulor.Start([ignored] { ::signal(ignored, SIG_IGN); }));
  ASSERT_NO_FATAL_FAILURE(ondulor.WaitUntilCatches({SIGTERM, ignored == SIGHUP ? SIGINT : SIGHUP}));
  EXPECT_TRUE(ondulor.Has("SigIgn", ignored));
  EXPECT_FALSE(ondulor.Has("SigCgt", ignored));

  ASSERT_NO_FATAL_FAILURE(ondulor.Send(ignored));
  ASSERT_NO_FATAL_FAILURE(ondulor.Send(SIGTERM));
  ondulor.ExpectClosedWithTheSettingsSaved();
}

INSTANTIATE_TEST_SUITE_P(Signals, IgnoredAtStart, testing::Values(SIGHUP, SIGINT),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

}  // namespace
