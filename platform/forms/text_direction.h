#pragma once

#include <QString>
#include <Qt>

namespace rt {

// Many texts were written for left-to-right paragraphs with Hebrew in them
// (":תזכורת" puts its colon first). Qt would take the paragraph's direction from
// the first strong character; a leading mark fixes it to the control's own.
QString directed(const QString& text, Qt::LayoutDirection direction);

// The text without the leading mark that `directed` adds.
QString undirected(const QString& shown);

}  // namespace rt
