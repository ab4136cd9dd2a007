// The yardstick of the idle benchmark: a Qt Widgets program with one small window that
// does nothing but wait for events.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QLabel window(QStringLiteral("idle"));
  window.resize(200, 100);
  window.show();
  return QApplication::exec();
}
