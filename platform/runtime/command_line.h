#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace rt {

// A command line split by the Windows rules: blanks separate words, double quotes group
// them, no shell and no expansion.
struct CommandLine {
  QString program;
  QStringList arguments;
};

// The program is the first word: up to its closing quote when quoted, else up to a blank.
// An unquoted program whose words hold blanks is found as Windows finds it: the shortest
// run of words for which `exists` is true, else the first word. In the arguments, 2n
// backslashes before a quote stand for n and the quote groups; 2n+1 stand for n and a
// literal quote; other backslashes are themselves.
CommandLine SplitCommandLine(const QString& text,
                             const std::function<bool(const QString&)>& exists = {});

}  // namespace rt
