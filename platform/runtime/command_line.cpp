#include "platform/runtime/command_line.h"

namespace rt {

namespace {

bool isBlank(QChar c) {
  return c == u' ' || c == u'\t';
}

qsizetype skipBlanks(const QString& text, qsizetype at) {
  while (at < text.size() && isBlank(text[at])) ++at;
  return at;
}

qsizetype wordEnd(const QString& text, qsizetype at) {
  while (at < text.size() && !isBlank(text[at])) ++at;
  return at;
}

// The program word from `at`; returns where the arguments begin.
qsizetype programWord(const QString& text, qsizetype at,
                      const std::function<bool(const QString&)>& exists, QString& program) {
  if (at < text.size() && text[at] == u'"') {
    qsizetype close = text.indexOf(u'"', at + 1);
    if (close < 0) close = text.size();
    program = text.mid(at + 1, close - at - 1);
    return close + 1;
  }
  qsizetype end = wordEnd(text, at);
  for (qsizetype candidate = end; exists; candidate = wordEnd(text, skipBlanks(text, candidate))) {
    if (exists(text.mid(at, candidate - at))) {
      end = candidate;
      break;
    }
    if (candidate >= text.size()) break;
  }
  program = text.mid(at, end - at);
  return end;
}

}  // namespace

CommandLine SplitCommandLine(const QString& text,
                             const std::function<bool(const QString&)>& exists) {
  CommandLine line;
  qsizetype at = programWord(text, skipBlanks(text, 0), exists, line.program);
  QString word;
  bool inWord = false;
  bool quoted = false;
  for (at = skipBlanks(text, at); at < text.size(); ++at) {
    QChar c = text[at];
    if (isBlank(c) && !quoted) {
      if (inWord) line.arguments << word;
      word.clear();
      inWord = false;
      continue;
    }
    inWord = true;
    if (c == u'\\') {
      qsizetype run = 0;
      while (at + run < text.size() && text[at + run] == u'\\') ++run;
      bool beforeQuote = at + run < text.size() && text[at + run] == u'"';
      word += QString(beforeQuote ? run / 2 : run, u'\\');
      at += run - 1;
      if (beforeQuote && run % 2 == 1) {
        word += u'"';
        ++at;
      }
    } else if (c == u'"') {
      if (quoted && at + 1 < text.size() && text[at + 1] == u'"') {
        word += u'"';
        ++at;
      } else {
        quoted = !quoted;
      }
    } else {
      word += c;
    }
  }
  if (inWord) line.arguments << word;
  return line;
}

}  // namespace rt
