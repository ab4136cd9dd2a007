#pragma once

#include <QString>
#include <Qt>

namespace rt {

// Many texts were written for left-to-right paragraphs with Hebrew in them
// (":תזכורת" puts its colon first). Qt would take the paragraph's direction from
// the first strong character; a leading mark fixes it to the control's own.
// A text that reads left to right (see below) keeps its order in a right-to-left
// control: it is isolated as a left-to-right run, with no right-to-left mark.
QString directed(const QString& text, Qt::LayoutDirection direction);

// The text without the marks that `directed` adds.
QString undirected(const QString& shown);

// The direction a text reads in when shown in a control of `direction`. A text
// without right-to-left letters (a date, a time, a number, a Latin word) and a path,
// web address or mail address read left to right in either layout.
Qt::LayoutDirection readingDirection(const QString& text, Qt::LayoutDirection direction);

}  // namespace rt
