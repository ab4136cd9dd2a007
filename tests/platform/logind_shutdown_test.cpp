#include "platform/desktop/logind_shutdown.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>

#include "tests/support/qt_printers.h"

namespace rt {
namespace {

// The dry run only: with the record file named, the login manager is never called.
class ShutdownDryRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    record_ = folder_.filePath("calls");
    ASSERT_TRUE(qputenv(LogindShutdown::kRecordVariable, record_.toUtf8()));
  }
  void TearDown() override { qunsetenv(LogindShutdown::kRecordVariable); }
  QByteArray recorded() {
    QFile file(record_);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir folder_;
  QString record_;
};

TEST_F(ShutdownDryRun, EachActionAppendsItsLineAndIsAccepted) {
  LogindShutdown shutdown;
  for (auto [flags, reserved] : {std::pair{1, 1}, std::pair{19, 23}, std::pair{80, 560}}) {
    SCOPED_TRACE(flags);
    EXPECT_TRUE(shutdown.exitWindows(flags, reserved).accepted);
  }
  EXPECT_EQ(recorded(), "PowerOff 1 1\nReboot 19 23\nLogOff 80 560\n");
}

TEST_F(ShutdownDryRun, OtherFlagsAreRefusedAndNotRecorded) {
  LogindShutdown shutdown;
  ShutdownAnswer answer = shutdown.exitWindows(2, 0);
  EXPECT_FALSE(answer.accepted);
  EXPECT_FALSE(answer.reason.isEmpty());
  EXPECT_EQ(recorded(), "");
}

TEST_F(ShutdownDryRun, ARecordFileThatCannotBeWrittenIsARefusal) {
  ASSERT_TRUE(qputenv(LogindShutdown::kRecordVariable, folder_.path().toUtf8()));
  EXPECT_FALSE(LogindShutdown().exitWindows(1, 1).accepted);
}

// Nobody reads the pipe: opening it to write would wait for ever.
TEST_F(ShutdownDryRun, APipeInPlaceOfTheRecordFileIsARefusalAtOnce) {
  ASSERT_EQ(mkfifo(QFile::encodeName(record_).constData(), 0600), 0);
  const ShutdownAnswer answer = LogindShutdown().exitWindows(1, 1);
  EXPECT_FALSE(answer.accepted);
  EXPECT_FALSE(answer.reason.isEmpty());
}

}  // namespace
}  // namespace rt
