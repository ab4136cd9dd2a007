#pragma once

#include <QString>

namespace downloader {

struct UrlParts {
  QString fullUrl;
  QString hostName;
  QString remoteFileName;
};

// Splits a typed URL into the parts a request needs. An empty URL keeps every part.
void splitUrl(const QString& url, UrlParts& parts);

// False for an address that would add lines or fields to the request: blanks and control
// characters.
bool isRequestableUrl(const QString& url);

// The local name proposed for a remote file: characters no file name may hold, control and
// format characters become "_", and "." or ".." propose no name at all.
QString proposedFileName(const QString& remoteFileName);

}  // namespace downloader
