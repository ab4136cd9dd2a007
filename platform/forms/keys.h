#pragma once

namespace rt {

// The runtime's key code of a Qt key (Shift 16, A 65, F1 112...); 0 for a key it has none for.
int keyCodeOf(int qtKey);

}  // namespace rt
