#include "poker/poker_program.h"

namespace poker {

Poker::Poker() : rt::Program(Info{QStringLiteral("פוקר"), QStringLiteral("1.2.1 (Me)")}) {}

}  // namespace poker
