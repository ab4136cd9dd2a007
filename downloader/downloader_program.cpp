#include "downloader/downloader_program.h"

namespace downloader {

Downloader::Downloader()
    : rt::Program(Info{QStringLiteral("Doralune Downloader"), QStringLiteral("5.0 Me")}) {}

}  // namespace downloader
