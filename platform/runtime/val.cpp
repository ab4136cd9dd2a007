#include "platform/runtime/val.h"

namespace rt {

namespace {

bool isDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

}  // namespace

double Val(const QString& text) {
  int i = 0;
  const int n = int(text.size());
  while (i < n && (text[i] == u' ' || text[i] == u'\t')) ++i;
  const int start = i;
  if (i < n && (text[i] == u'+' || text[i] == u'-')) ++i;
  int digits = 0;
  while (i < n && isDigit(text[i])) ++i, ++digits;
  if (i < n && text[i] == u'.') {
    ++i;
    while (i < n && isDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  int end = i;
  if (i < n && (text[i] == u'e' || text[i] == u'E')) {
    ++i;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) ++i;
    if (i < n && isDigit(text[i])) {
      while (i < n && isDigit(text[i])) ++i;
      end = i;
    }
  }
  return text.mid(start, end - start).toDouble();
}

}  // namespace rt
