#pragma once

namespace rt {

// The runtime's key codes, as Form_KeyDown receives them. A letter's code is its
// capital's character code, a digit's its own, and F1 to F16 run on from kKeyF1.
// Backspace, Return and Escape type the same codes as characters.
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyReturn = 13;
inline constexpr int kKeyShift = 16;
inline constexpr int kKeyControl = 17;
inline constexpr int kKeyAlt = 18;
inline constexpr int kKeyPause = 19;
inline constexpr int kKeyCapsLock = 20;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyPageUp = 33;
inline constexpr int kKeyPageDown = 34;
inline constexpr int kKeyEnd = 35;
inline constexpr int kKeyHome = 36;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;
inline constexpr int kKeyInsert = 45;
inline constexpr int kKeyDelete = 46;
inline constexpr int kKey0 = '0';
inline constexpr int kKeyA = 'A';
inline constexpr int kKeyF1 = 112;

// The runtime's key code of a Qt key; 0 for a key it has none for.
int keyCodeOf(int qtKey);

}  // namespace rt
