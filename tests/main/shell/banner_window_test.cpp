#include "main/shell/banner_window.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTextBrowser>

#include "main/doralune_program.h"
#include "tests/support/harness.h"

namespace doralune {
namespace {

TEST(Banner, ShowsTheLocalPageOrTheViewersOwnErrorPage) {
  struct Case {
    const char* name;
    QByteArray page;  // null: no page
    QString shows;
    bool pipe = false;  // a pipe with nobody at its other end in place of the page
  } cases[] = {
      {"page", "<html><body><p>Doralune banner</p></body></html>", "Doralune banner"},
      {"no page", QByteArray(), "The page cannot be displayed"},
      {"a pipe in its place", QByteArray(), "The page cannot be displayed", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    support::Harness harness;
    if (!c.page.isNull()) harness.root.put("C:\\1.html", c.page);
    if (c.pipe) {
      ASSERT_EQ(mkfifo(QFile::encodeName(harness.root.native("C:\\1.html")).constData(), 0600), 0);
    }
    Doralune program;
    program.dispatch([&] { program.form<Dialog1>().Show(); });

    Dialog1& banner = program.form<Dialog1>();
    EXPECT_EQ(banner.Caption(), "באנר");
    EXPECT_EQ(banner.Wb1.LocationURL(), "c:\\1.html");
    auto* view = qobject_cast<QTextBrowser*>(banner.Wb1.widget());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->toPlainText().contains(c.shows)) << view->toPlainText().toStdString();
  }
}

}  // namespace

}  // namespace doralune
