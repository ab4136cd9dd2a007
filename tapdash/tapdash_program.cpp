#include "tapdash/tapdash_program.h"

namespace tapdash {
Tapdash::Tapdash()
    : rt::Program(Info{.title = QStringLiteral("טאפדש!"), .major = 1, .minor = 1, .revision = 0}) {}

}  // namespace tapdash
