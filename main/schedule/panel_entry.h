#pragma once

#include <QString>
#include <QStringList>

namespace doralune {
// The scheduler panel's digit rows: a time as hour and minute digits, a date as
// month, day and year digits; one character a box.

// hh:mm:00 from the four time boxes; empty boxes add nothing.
QString panelTime(const QStringList& boxes);
// mm-dd-20yy from the six date boxes; the century is always 20.
QString panelDate(const QStringList& boxes);

// The characters of a time text (hh:mm:ss) for the four time boxes, and of a date
// text (mm-dd-yyyy) for the six date boxes; a position past the end gives "".
QStringList timeDigits(const QString& time);
QStringList dateDigits(const QString& date);

}  // namespace doralune
