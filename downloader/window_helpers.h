#pragma once

#include <QString>

namespace rt {
class Form;
class PictureBox;
}  // namespace rt

namespace downloader {

// True when the file's length can be asked: an empty file is present, a folder is not.
bool IsFilePresent(const QString& path);

// A bar of `percent` across the box, drawn with the not-xor pen over the centred percent text.
void DrawProgress(rt::PictureBox& box, double percent);

// Puts the window into the top-most layer or takes it out, and activates it.
void SetTopMost(rt::Form& window, int on);

// A byte count in bytes, kilobytes (1024) or megabytes (1,024,000).
QString FormatSize(qint64 bytes);

}  // namespace downloader
