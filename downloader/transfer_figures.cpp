#include "downloader/transfer_figures.h"

#include <cmath>

namespace downloader {

QString ConvertTime(qint64 seconds) {
  if (seconds < 0) seconds = 0;
  return elapsedText(int(seconds / 3600), int(seconds / 60 % 60), int(seconds % 60));
}

QString elapsedText(int hours, int minutes, int seconds) {
  return QString::asprintf("%02d:%02d:%02d", hours, minutes, seconds);
}

std::optional<double> transferSpeed(double seconds, qint64 bytes) {
  constexpr double kSecondsPerDay = 86400;
  if (seconds < 0) seconds += kSecondsPerDay;
  if (seconds <= 0) return std::nullopt;
  const double perSecond = std::floor(double(bytes) / seconds);
  return std::round(perSecond / 1000 * 100) / 100;
}

int percentDone(qint64 received, qint64 total) {
  if (total <= 0) return 0;
  return int(std::floor(double(received) * 100 / double(total) + 0.5));
}

std::optional<qint64> secondsRemaining(qint64 total, qint64 received, double speed) {
  if (speed == 0) return std::nullopt;
  return qint64(std::floor(double(total - received) / 1024 / speed));
}

}  // namespace downloader
