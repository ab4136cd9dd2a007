#include "common/site.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "tests/support/qt_printers.h"
#include "tests/support/temp_root.h"

namespace common {
namespace {

class SiteSettings : public testing::Test {
 protected:
  // The settings the programs see with this site.json in the root; null content: no file.
  site::Settings read(const QByteArray& content) {
    QString path = QDir(root.root()).filePath("site.json");
    if (!content.isNull()) {
      QFile file(path);
      EXPECT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(content);
    }
    testing::internal::CaptureStderr();
    site::Settings settings = site::load(path);
    complaint = QString::fromStdString(testing::internal::GetCapturedStderr());
    return settings;
  }

  // What stands at the file's place is refused in one line and every default stays.
  void expectRefused(const char* says) {
    site::Settings settings = read(QByteArray());
    EXPECT_EQ(settings.webHost, "www.doralune.example");
    EXPECT_EQ(settings.mailRelay, "localhost:25");
    EXPECT_EQ(complaint.count('\n'), 1) << complaint.toStdString();
    EXPECT_TRUE(complaint.contains("site.json")) << complaint.toStdString();
    EXPECT_TRUE(complaint.contains(says)) << complaint.toStdString();
  }

  support::TempRoot root;
  QString complaint;
};

TEST_F(SiteSettings, AMissingOrEmptyFileGivesEveryDefaultSilently) {
  for (QByteArray content : {QByteArray(), QByteArray(""), QByteArray("  \n")}) {
    SCOPED_TRACE(content.isNull() ? "missing" : "empty");
    site::Settings settings = read(content);
    EXPECT_EQ(settings.webHost, "www.doralune.example");
    EXPECT_EQ(settings.supportHost, "support.doralune.example");
    EXPECT_EQ(settings.onlineHost, "online.doralune.example");
    EXPECT_EQ(settings.supportMailbox, "support@doralune.example");
    EXPECT_EQ(settings.mailRelay, "localhost:25");
    EXPECT_EQ(settings.mailSender, "faq@doralune.example");
    EXPECT_EQ(settings.downloaderUrl, "http://download.doralune.example/files/doralune.zip");
    EXPECT_EQ(complaint, "");
  }
}

TEST_F(SiteSettings, OneKeyChangesThatSettingAlone) {
  site::Settings settings = read(R"({"mailRelay": "127.0.0.1:2525"})");
  EXPECT_EQ(settings.mailRelay, "127.0.0.1:2525");
  EXPECT_EQ(settings.webHost, "www.doralune.example");
  EXPECT_EQ(settings.supportMailbox, "support@doralune.example");
  EXPECT_EQ(complaint, "");
}

TEST_F(SiteSettings, EveryKeyTakesAValueOfItsKind) {
  site::Settings settings =
      read(R"({"webHost": "web.example.org", "supportHost": "help.example.org:8080",
    "onlineHost": "10.1.2.3", "supportMailbox": "help@example.org", "mailRelay": "mail.example.org:587",
    "mailSender": "me.too+faq@example.org", "downloaderUrl": "http://127.0.0.2/big.bin"})");
  EXPECT_EQ(settings.webHost, "web.example.org");
  EXPECT_EQ(settings.supportHost, "help.example.org:8080");
  EXPECT_EQ(settings.onlineHost, "10.1.2.3");
  EXPECT_EQ(settings.supportMailbox, "help@example.org");
  EXPECT_EQ(settings.mailRelay, "mail.example.org:587");
  EXPECT_EQ(settings.mailSender, "me.too+faq@example.org");
  EXPECT_EQ(settings.downloaderUrl, "http://127.0.0.2/big.bin");
  EXPECT_EQ(complaint, "");
}

TEST_F(SiteSettings, ABadValueIsRefusedWithOneLineAndTheDefaultStays) {
  struct Case {
    const char* json;
    const char* key;
  } cases[] = {
      {R"({"webHost": "www.example.org/evil"})", "webHost"},
      {R"({"supportHost": "a b"})", "supportHost"},
      {R"({"onlineHost": ""})", "onlineHost"},
      {R"({"supportMailbox": "nobody"})", "supportMailbox"},
      {R"({"mailSender": "a@b.example\r\nBcc: x@y.example"})", "mailSender"},
      {R"({"mailRelay": "localhost"})", "mailRelay"},
      {R"({"mailRelay": "localhost:99999"})", "mailRelay"},
      {R"({"downloaderUrl": "ftp://files.example/x"})", "downloaderUrl"},
      {R"({"downloaderUrl": "http://host/a\r\nX: y"})", "downloaderUrl"},
      {R"({"webHost": 80})", "webHost"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    site::Settings settings = read(c.json);
    EXPECT_EQ(complaint.count('\n'), 1) << complaint.toStdString();
    EXPECT_TRUE(complaint.contains(c.key)) << complaint.toStdString();
    site::Settings defaults;
    EXPECT_EQ(settings.webHost, defaults.webHost);
    EXPECT_EQ(settings.supportHost, defaults.supportHost);
    EXPECT_EQ(settings.onlineHost, defaults.onlineHost);
    EXPECT_EQ(settings.supportMailbox, defaults.supportMailbox);
    EXPECT_EQ(settings.mailSender, defaults.mailSender);
    EXPECT_EQ(settings.mailRelay, defaults.mailRelay);
    EXPECT_EQ(settings.downloaderUrl, defaults.downloaderUrl);
  }
}

TEST_F(SiteSettings, AFileThatIsNoJsonObjectKeepsEveryDefaultAndSaysSo) {
  site::Settings settings = read("webHost = web.example.org");
  EXPECT_EQ(settings.webHost, "www.doralune.example");
  EXPECT_EQ(complaint.count('\n'), 1);
}

// Whatever stands at the site file's place and cannot be read as one is said in one line.
TEST_F(SiteSettings, ASiteFileThatCannotBeReadKeepsEveryDefaultAndSaysSo) {
  const QString path = QDir(root.root()).filePath("site.json");
  struct Case {
    const char* what;
    std::function<void()> make;
    const char* says;
  };
  const Case cases[] = {
      {"a folder", [&] { QDir().mkdir(path); }, "a folder"},
      {"a link to itself", [&] { QFile::link(path, path); }, "symbolic links"},
      {"a link that leads nowhere", [&] { QFile::link(path + ".gone", path); }, "No such file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    expectRefused(c.says);
    if (!QDir().rmdir(path)) QFile::remove(path);
  }
}

// Nobody writes into the pipe: opening it to read would wait for ever.
TEST_F(SiteSettings, ASiteFileThatIsAPipeIsRefusedAtOnce) {
  ASSERT_EQ(mkfifo(QFile::encodeName(QDir(root.root()).filePath("site.json")).constData(), 0600),
            0);
  expectRefused("not a regular file");
}

TEST_F(SiteSettings, TheProgramsReadTheFileOfTheirRoot) {
  QFile file(QDir(root.root()).filePath("site.json"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(R"({"supportHost": "help.example.org"})");
  file.close();
  EXPECT_EQ(site::supportSite(), "http://help.example.org");
  EXPECT_EQ(site::productSite(), "http://www.doralune.example/doralune");
}

}  // namespace
}  // namespace common
