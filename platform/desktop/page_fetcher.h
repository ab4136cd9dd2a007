#pragma once

#include <QByteArray>
#include <QUrl>
#include <functional>
#include <optional>

namespace rt {

// Fetches http(s) pages for one page viewer; a fetch under way when the fetcher goes ends
// without its answer.
class PageFetcher {
 public:
  // The page's bytes, or nothing when it could not be fetched.
  using Done = std::function<void(std::optional<QByteArray> page)>;

  virtual ~PageFetcher() = default;
  virtual void fetch(const QUrl& url, Done done) = 0;
};

}  // namespace rt
