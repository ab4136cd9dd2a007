#include "faq/question_body.h"

#include <gtest/gtest.h>

namespace faq {
namespace {
TEST(QuestionBody, Placeholder) {
  EXPECT_EQ(QuestionBody("Q", "Dana", "Cohen", "E"),
            "Q               (, User Name: Dana Cohen, E)");
}
}  // namespace
}  // namespace faq
