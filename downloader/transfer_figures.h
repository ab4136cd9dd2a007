#pragma once

#include <QString>
#include <optional>

namespace downloader {

// A number of whole seconds as hh:mm:ss; hours go past 24 in full, a negative count shows
// 00:00:00.
QString ConvertTime(qint64 seconds);

// The elapsed clock as hh:mm:ss.
QString elapsedText(int hours, int minutes, int seconds);

// Thousands of bytes a second, to two decimals, for `bytes` taken in `seconds`; a clock that
// passed midnight counts on. nullopt when no time has passed.
std::optional<double> transferSpeed(double seconds, qint64 bytes);

// The whole percent of `total` that `received` makes, rounded half up.
int percentDone(qint64 received, qint64 total);

// Seconds still to go at `speed` thousand bytes a second; nullopt while the speed is 0.
std::optional<qint64> secondsRemaining(qint64 total, qint64 received, double speed);

}  // namespace downloader
