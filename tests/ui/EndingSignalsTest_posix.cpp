#include <gtest/gtest.h>
#include <signal.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace {

// Whether the process has put its own handler on the signal: it is then ready for it.
bool Catches(qint64 pid, int number) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("SigCgt:"))
      return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (number - 1)) & 1;
  }
  return false;
}

class EndingSignal : public testing::TestWithParam<int> {};

// A logout, a closed terminal and Ctrl+C each close the program as its close button does:
// the settings are written beside it.
TEST_P(EndingSignal, SavesTheSettingsAndEnds) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString program = folder.filePath("ondulor");
  ASSERT_TRUE(QFile::copy(ONDULOR_PROGRAM, program));
  QProcess ondulor;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  ondulor.setProcessEnvironment(environment);
  ondulor.start(program, {});
  ASSERT_TRUE(ondulor.waitForStarted());
  for (int wait = 0; wait < 3000 && !Catches(ondulor.processId(), GetParam()); ++wait)
    QThread::msleep(10);
  ASSERT_TRUE(Catches(ondulor.processId(), GetParam())) << "never ready for the signal";

  ASSERT_EQ(::kill(pid_t(ondulor.processId()), GetParam()), 0);
  ASSERT_TRUE(ondulor.waitForFinished(30000));
  EXPECT_EQ(ondulor.exitStatus(), QProcess::NormalExit);
  QFile settings(folder.filePath("ondulor.ini"));
  ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
  const QByteArray text = settings.readAll();
  EXPECT_TRUE(text.startsWith("[Options]\r\nLast BirthDate=")) << text.toStdString();
  EXPECT_TRUE(text.contains("\r\nLast Use=")) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignal, testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

}  // namespace
