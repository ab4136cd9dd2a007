#pragma once

#include <QLocale>

namespace rt {

// The language of Qt's own dialogs and standard buttons: the desktop's, or Hebrew,
// the language the programs were written in, when the desktop's locale names none
// ("C", "POSIX", unset).
QLocale dialogLanguage(const QLocale& desktop);

// Puts Qt's translations of its dialogs and standard buttons in the language above
// in place of any installed before. QLocale::system() is the desktop's: LC_ALL, then
// LC_MESSAGES, then LANG, with LANGUAGE's first entry where it names another language.
void translateQtDialogs(const QLocale& desktop = QLocale::system());

}  // namespace rt
