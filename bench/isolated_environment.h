#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace bench {

// A fresh home of the benchmark's own for the programs it starts, with the private runtime
// folder the desktop libraries look for; gone with the object.
class TemporaryHome {
 public:
  TemporaryHome();
  bool isValid() const { return valid_; }
  QString path() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
  bool valid_ = false;
};

// The machine's environment less its desktop: the home `home`, no session bus, no display
// (the caller names the platform and any display) and the data root `root`. No program the
// benchmarks start may reach the desktop they run on.
QProcessEnvironment isolatedEnvironment(const QString& home, const QString& root);

}  // namespace bench
