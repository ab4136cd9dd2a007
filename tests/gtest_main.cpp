#include <gtest/gtest.h>

#include <QApplication>

#include "platform/forms/fonts.h"

namespace {
QtMessageHandler standardHandler = nullptr;

// The offscreen platform cannot stack windows; it says so at every raise.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("does not support raise()"))) return;
  standardHandler(type, context, message);
}
}  // namespace

int main(int argc, char** argv) {
  standardHandler = qInstallMessageHandler(quietHandler);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs no application (and no look at the machine's folders).
  if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  QApplication app(argc, argv);
  rt::installFontSubstitutes();
  return RUN_ALL_TESTS();
}
