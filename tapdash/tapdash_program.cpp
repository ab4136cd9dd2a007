#include "tapdash/tapdash_program.h"

#include "tapdash/artwork.h"

namespace tapdash {
Tapdash::Tapdash()
    : rt::Program(Info{.title = QStringLiteral("טאפדש!"),
                       .major = 1,
                       .minor = 1,
                       .revision = 0,
                       .icon = artwork::gameIcon()}) {}

}  // namespace tapdash
