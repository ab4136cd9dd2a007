#include "downloader/downloader_program.h"

#include "common/artwork.h"

namespace downloader {

Downloader::Downloader()
    : rt::Program(Info{.title = QStringLiteral("Doralune Downloader"),
                       .comments = QStringLiteral("5.0 Me"),
                       .icon = common::artwork::productIcon()}) {}

}  // namespace downloader
