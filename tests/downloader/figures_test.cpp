#include <gtest/gtest.h>

#include "downloader/transfer_figures.h"
#include "downloader/url_parts.h"
#include "downloader/window_helpers.h"
#include "tests/support/harness.h"
#include "tests/support/qt_printers.h"

namespace downloader {
namespace {

TEST(FormatSize, BytesKilobytesMegabytes) {
  const struct {
    qint64 bytes;
    const char* text;
  } cases[] = {{0, "0 Bytes"},         {1023, "1023 Bytes"},        {1024, "1.00 KB"},
               {1025, "1.00 KB"},      {1536, "1.50 KB"},           {1024000, "1000.00 KB"},
               {1048576, "1.02 MB"},   {2048000, "2.00 MB"},        {12345678, "12.06 MB"},
               {67108864, "65.54 MB"}, {1073741824, "1,048.58 MB"}, {5000, "4.88 KB"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(FormatSize(c.bytes), QString::fromUtf8(c.text));
  }
}

TEST(ConvertTime, HoursMinutesSeconds) {
  const struct {
    qint64 seconds;
    const char* text;
  } cases[] = {{0, "00:00:00"},    {59, "00:00:59"},   {60, "00:01:00"},    {3599, "00:59:59"},
               {3600, "01:00:00"}, {3725, "01:02:05"}, {90000, "25:00:00"}, {-5, "00:00:00"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(ConvertTime(c.seconds), QString::fromUtf8(c.text));
  }
}

TEST(TransferSpeed, WholeBytesPerSecondInThousands) {
  EXPECT_EQ(transferSpeed(10, 250000), 25.0);
  EXPECT_EQ(transferSpeed(4, 50000), 12.5);
  EXPECT_EQ(transferSpeed(3, 1000), 0.33);
  EXPECT_EQ(transferSpeed(0, 1000), std::nullopt);
  // Started at 23:59:58, now 00:00:08.
  EXPECT_EQ(transferSpeed(8 - 86398.0, 250000), 25.0);
}

TEST(PercentDone, RoundsHalfUp) {
  EXPECT_EQ(percentDone(2500, 5000), 50);
  EXPECT_EQ(percentDone(995, 1000), 100);
  EXPECT_EQ(percentDone(994, 1000), 99);
  EXPECT_EQ(percentDone(0, 10), 0);
}

TEST(SplitUrl, Parts) {
  const struct {
    const char* url;
    const char* host;
    const char* file;
  } cases[] = {{"http://H/dir/setup.exe", "H", "setup.exe"},
               {"H/a/b/file.zip", "H", "file.zip"},
               {"http://H/dir/", "H", ""},
               {"http://H", "H", ""},
               {"ftp://H:8080/x/y", "H:8080", "y"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    UrlParts parts{"old", "old", "old"};
    splitUrl(QString::fromUtf8(c.url), parts);
    EXPECT_EQ(parts.fullUrl, QString::fromUtf8(c.url));
    EXPECT_EQ(parts.hostName, QString::fromUtf8(c.host));
    EXPECT_EQ(parts.remoteFileName, QString::fromUtf8(c.file));
  }
  UrlParts kept{"u", "h", "f"};
  splitUrl("", kept);
  EXPECT_EQ(kept.fullUrl, "u");
  EXPECT_EQ(kept.hostName, "h");
  EXPECT_EQ(kept.remoteFileName, "f");
}

TEST(UrlChecks, BlanksAndControlsAreRefused) {
  EXPECT_TRUE(isRequestableUrl("http://H/a/קובץ.zip"));
  EXPECT_TRUE(isRequestableUrl(""));
  for (const char* bad : {"http://H/a\r\nX-Evil: 1", "http://H/a b", "http://H/a\tb",
                          "http://H/a\nb", "http://H/\x7f"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(isRequestableUrl(QString::fromUtf8(bad)));
  }
}

TEST(ProposedFileName, StaysInsideTheFolder) {
  const struct {
    const char* remote;
    const char* proposed;
  } cases[] = {{"setup.exe", "setup.exe"},
               {"..", ""},
               {".", ""},
               {"..\\..\\evil", ".._.._evil"},
               {"c:x", "c_x"},
               {"a*b?c\"d<e>f|g", "a_b_c_d_e_f_g"},
               {"קובץ.zip", "קובץ.zip"},
               {"a\x01"
                "b",
                "a_b"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.remote);
    EXPECT_EQ(proposedFileName(QString::fromUtf8(c.remote)), QString::fromUtf8(c.proposed));
  }
}

// A format character can make the name read as another: a right-to-left override shows
// "photo\u202Egpj.sh" as a picture's name.
TEST(ProposedFileName, FormatCharactersBecomeUnderscores) {
  const struct {
    const char16_t* remote;
    const char16_t* proposed;
  } cases[] = {{u"photo\u202Egpj.sh", u"photo_gpj.sh"},
               {u"a\u200Fb\u2066c\u2069", u"a_b_c_"},
               {u"\uFEFFsetup\u00AD.exe", u"_setup_.exe"},
               {u"tag\U000E0041.zip", u"tag_.zip"},
               {u"a\u0085b", u"a_b"},
               {u"שלום.txt", u"שלום.txt"}};
  for (const auto& c : cases) {
    const QString remote = QStringView(c.remote).toString();
    SCOPED_TRACE(remote.toStdString());
    EXPECT_EQ(proposedFileName(remote), QStringView(c.proposed).toString());
  }
}

TEST(IsFilePresent, EmptyFileYesMissingOrFolderNo) {
  support::Harness harness;
  harness.root.put("C:\\empty", {});
  harness.root.makeFolder("C:\\folder");
  EXPECT_TRUE(IsFilePresent("C:\\empty"));
  EXPECT_FALSE(IsFilePresent("C:\\missing"));
  EXPECT_FALSE(IsFilePresent("C:\\folder"));
  EXPECT_FALSE(IsFilePresent(""));
}

}  // namespace
}  // namespace downloader
