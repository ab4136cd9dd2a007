#pragma once

#include <QString>

namespace downloader {

// The downloader's program-wide state: the URL's parts, the target and the resume request,
// the elapsed clock, and which request form to send.
struct Ummmmm {
  QString HostName;
  QString FullUrl;
  bool ResumeRequested = false;
  QString SavePath;
  QString RemoteFileName;
  qint64 ResumeOffset = 0;
  int ElapsedSeconds = 0;
  int ElapsedMinutes = 0;
  int ElapsedHours = 0;
  bool UseRelativeRequest = false;
};

}  // namespace downloader
