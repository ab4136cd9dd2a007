#pragma once

#include "platform/forms/program.h"

namespace poker {
// The poker game: one table window; nothing is read or kept between runs but the
// user's names that the about box shows.
class Poker : public rt::Program {
 public:
  Poker();
};

}  // namespace poker
