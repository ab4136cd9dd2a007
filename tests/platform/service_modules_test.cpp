#include <gtest/gtest.h>
#include <link.h>

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/desktop/module_loader.h"
#include "platform/desktop/qt_sound.h"
#include "platform/desktop/socket.h"
#include "platform/desktop/web_browser.h"
#include "tests/platform/forms_fixture.h"
#include "tests/support/event_wait.h"

namespace rt {
namespace {

// Whether a library whose file name starts with `name` is mapped into the process.
bool mapped(const char* name) {
  struct Search {
    const char* name;
    bool found = false;
  } search{name};
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        auto* search = static_cast<Search*>(data);
        const char* slash = std::strrchr(info->dlpi_name, '/');
        const char* file = slash ? slash + 1 : info->dlpi_name;
        if (std::strncmp(file, search->name, std::strlen(search->name)) == 0) search->found = true;
        return 0;
      },
      &search);
  return search.found;
}

// Lets loopback traffic in until `done` holds; ten seconds at most.
void waitUntil(const std::function<bool()>& done) {
  support::waitUntil(done, 10000, "the loopback peer never got there");
}

// Answers the one request it is sent on a loopback port with a fixed response, then closes.
class LoopbackHttp {
 public:
  explicit LoopbackHttp(QByteArray response) : response_(std::move(response)) {
    EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      QTcpSocket* socket = server_.nextPendingConnection();
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
        request_ += socket->readAll();
        if (!request_.contains("\r\n\r\n")) return;
        socket->write(response_);
        socket->disconnectFromHost();
      });
    });
  }

  QString url(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1/%2").arg(server_.serverPort()).arg(path);
  }

 private:
  QTcpServer server_;
  QByteArray response_;
  QByteArray request_;
};

QByteArray ok(const QByteArray& body) {
  return "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
         QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

class PageWindow : public TestForm {
 public:
  explicit PageWindow(TestProgram& program)
      : TestForm(program, "PageWindow"), Wb1(*this, "Wb1", {.rect = {0, 0, 4800, 3000}}) {}

  QString shown() const { return static_cast<QTextBrowser*>(Wb1.widget())->toPlainText(); }

  WebBrowser Wb1;
};

class ServiceModules : public FormsTest {
 protected:
  ServiceModules() {
    EXPECT_TRUE(scratch.isValid());
    QFile sound(soundFile());
    EXPECT_TRUE(sound.open(QIODevice::WriteOnly));
    sound.write(QByteArray(64, '\0'));
  }
  QString soundFile() const { return scratch.filePath("ring.wav"); }
  PageWindow& pages() {
    PageWindow& window = form<PageWindow>();
    window.Show();
    return window;
  }

  QTemporaryDir scratch;
};

// The first test of the program: no other has loaded a module yet.
TEST_F(ServiceModules, EachHeavyLibraryIsMappedAtItsServicesFirstUseOnly) {
  harness.root.put("C:\\1.html", "<p>Local page</p>");
  LoopbackHttp site(ok("<p>Served page</p>"));
  QtSoundOutput output;
  std::unique_ptr<Sound> ring;
  struct Case {
    const char* name;
    std::vector<const char*> libraries;
    std::function<void()> beforeFirstUse;
    std::function<void()> firstUse;
  } cases[] = {
      {"sound",
       {"libdoralune_sound_module.so", "libQt6Multimedia.so"},
       [] {},
       [&] { ring = output.load(soundFile()); }},
      {"page viewer",
       {"libdoralune_network_module.so"},
       [&] { pages().Wb1.Navigate("c:\\1.html"); },
       [&] { pages().Wb1.Navigate(site.url("page.html")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.beforeFirstUse();
    for (const char* library : c.libraries) EXPECT_FALSE(mapped(library)) << library;
    c.firstUse();
    for (const char* library : c.libraries) EXPECT_TRUE(mapped(library)) << library;
  }
  ASSERT_NE(ring, nullptr);
  ring->play();
  ring->stop();
}

TEST_F(ServiceModules, PageViewerShowsHttpPagesThroughTheModule) {
  struct Case {
    const char* name;
    QByteArray response;
    QString shows;
  } cases[] = {
      {"page", ok("<p>Served page</p>"), "Served page"},
      {"missing page", "HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n",
       "The page cannot be displayed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackHttp site(c.response);
    PageWindow& window = pages();
    window.Wb1.Navigate(site.url("page.html"));
    waitUntil([&] { return !window.shown().isEmpty(); });
    EXPECT_TRUE(window.shown().contains(c.shows)) << window.shown().toStdString();
    window.Unload();
    deleteUnloaded();
  }
}

TEST_F(ServiceModules, SocketsExchangeBytesThroughTheModule) {
  QTcpServer peer;
  ASSERT_TRUE(peer.listen(QHostAddress::LocalHost));
  QtSockets sockets;
  QStringList events;
  std::unique_ptr<SocketConnection> connection;
  connection = sockets.connect(
      "127.0.0.1", peer.serverPort(),
      {.connected = [&] { events << "connected"; },
       .dataArrived = [&] { events << "data " + QString::fromLatin1(connection->takeAll()); },
       .peerClosed = [&] { events << "peer closed"; },
       .failed = [&] { events << "failed"; }});
  waitUntil([&] { return peer.hasPendingConnections() && !events.isEmpty(); });
  QTcpSocket* accepted = peer.nextPendingConnection();
  connection->send("ping");
  waitUntil([&] { return accepted->bytesAvailable() >= 4; });
  EXPECT_EQ(accepted->readAll(), "ping");
  accepted->write("pong");
  waitUntil([&] { return events.size() >= 2; });
  // The connection came up: its time limit is off.
  harness.advance(QtSockets::kConnectTimeoutMs);
  accepted->disconnectFromHost();
  waitUntil([&] { return events.size() >= 3; });
  EXPECT_EQ(events, QStringList({"connected", "data pong", "peer closed"}));
}

// What the machine does when the service fails: a sound that cannot be played is silent, a
// connection that cannot be opened fails, a page that cannot be fetched is not displayed.
TEST_F(ServiceModules, WithoutItsModuleEachServiceFailsAsOnTheMachine) {
  QTemporaryDir noModules;
  ScopedModuleFolder folder(noModules.path());
  struct Case {
    const char* name;
    std::function<QString()> outcome;
    QString expected;
  } cases[] = {
      {"sound",
       [&]() -> QString { return QtSoundOutput().load(soundFile()) ? "a sound" : "silence"; },
       "silence"},
      {"sockets",
       [&]() -> QString {
         QtSockets sockets;
         QString failed = "no event";
         auto connection = sockets.connect("127.0.0.1", 80, {.failed = [&] { failed = "failed"; }});
         if (failed != "no event") return "failed before the program holds the connection";
         harness.advance(support::kSystemTickMs);
         return failed;
       },
       "failed"},
      {"page viewer",
       [&]() -> QString {
         PageWindow& window = pages();
         window.Wb1.Navigate("http://127.0.0.1/page.html");
         return window.shown();
       },
       "The page cannot be displayed\nThe page you are looking for is not available."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.outcome(), c.expected);
  }
}

}  // namespace
}  // namespace rt
