#pragma once

#include <QStringList>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace rt {

// Reads the machine's font configuration and the installed families on a thread of its own
// while the program connects to the display, and then fills Qt's font database there while
// the first window is built, so that neither waits for the other.
class FontConfigurationReader {
 public:
  FontConfigurationReader();
  ~FontConfigurationReader();
  FontConfigurationReader(const FontConfigurationReader&) = delete;
  FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;

  // The installed font families, once read.
  QStringList installedFamilies();

  // Ends the reader when it goes: Qt's font database must be filled before the application
  // that owns it ends.
  class Filling {
   public:
    explicit Filling(FontConfigurationReader& reader) : reader_(reader) {}
    ~Filling() { reader_.finish(); }
    Filling(const Filling&) = delete;
    Filling& operator=(const Filling&) = delete;

   private:
    FontConfigurationReader& reader_;
  };

  // The application is connected to the display: the reader goes on to fill Qt's font
  // database.
  [[nodiscard]] Filling fillFontDatabase();

 private:
  void read();
  void finish();

  std::mutex mutex_;
  std::condition_variable changed_;
  bool familiesRead_ = false;
  enum class Next { Wait, Fill, Stop } next_ = Next::Wait;
  QStringList families_;
  std::thread reader_;
};

// The families that fontconfig lists, by the first of each font's names, as Qt's font
// database names them.
QStringList listInstalledFamilies();

}  // namespace rt
