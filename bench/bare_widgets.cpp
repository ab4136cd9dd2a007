// The yardstick of the idle and start-up benchmarks: a Qt Widgets program with one small
// window that does nothing but wait for events.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QLabel window(QStringLiteral("idle"));
  window.resize(320, 240);
  window.show();
  return QApplication::exec();
}
