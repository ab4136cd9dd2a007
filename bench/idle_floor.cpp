// The floor of the idle benchmark: the least a Qt Widgets program spends whose timers share one
// 55 ms system tick. One hidden window and one timer at that tick whose handler reads the clock.
#include <QApplication>
#include <QDateTime>
#include <QTimer>
#include <QWidget>

namespace {
constexpr int kSystemTickMs = 55;
}

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;  // created, never shown
  window.setWindowTitle(QStringLiteral("idle floor"));
  QDateTime lastRead;
  QTimer tick;
  tick.setTimerType(Qt::PreciseTimer);
  QObject::connect(&tick, &QTimer::timeout, [&] { lastRead = QDateTime::currentDateTime(); });
  tick.start(kSystemTickMs);
  return QApplication::exec();
}
