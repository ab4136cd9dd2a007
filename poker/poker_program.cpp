#include "poker/poker_program.h"

#include "poker/pictures.h"

namespace poker {

Poker::Poker()
    : rt::Program(Info{.title = QStringLiteral("פוקר"),
                       .comments = QStringLiteral("1.2.1 (Me)"),
                       .icon = pictures::tableIcon()}) {}

}  // namespace poker
