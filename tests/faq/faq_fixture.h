#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "faq/faq_program.h"
#include "faq/question_window.h"
#include "tests/support/harness.h"

namespace faq {
// The question sender on a data folder of the test's own, with the user's details as
// bytes in their files and the site settings written before the window is made.
class FaqTest : public ::testing::Test {
 protected:
  FaqTest() { harness.root.makeDataFolder(); }

  void putDetails(const QByteArray& first, const QByteArray& last, const QByteArray& email) {
    harness.root.put("C:\\doralune\\first", first);
    harness.root.put("C:\\doralune\\last", last);
    harness.root.put("C:\\doralune\\email", email);
  }

  void writeSite(const QJsonObject& settings) {
    QFile file(harness.root.root() + "/site.json");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(settings).toJson());
  }

  Form1& start() {
    program.start<Form1>();
    return form();
  }
  Form1& form() { return program.form<Form1>(); }

  // The user types the question and presses the send button.
  void ask(const QString& question) {
    form().Text4.type(question);
    form().Command4.click();
  }

  support::Harness harness;
  FaqProgram program;
};

}  // namespace faq
