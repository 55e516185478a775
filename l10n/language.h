// Numoral — the language the window and the tool speak.
//
// The program is written in German; a translation file in translations/ (compiled into
// the program) gives it another language. The language follows the system's list of
// preferred languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG): the first one that is
// German or has a translation wins; the C and POSIX locales, and a list with no such
// language, give German.
#pragma once

#include <QString>
#include <QStringList>

#include "numoral/translatable.h"

class QCoreApplication;

namespace numoral {

inline const QString kGerman = QStringLiteral("de");

// The language ("de", "en", ...) for a list of preferred languages such as
// QLocale::uiLanguages() gives ("en-US", "en", "de_AT", "C").
QString ChosenLanguage(const QStringList& preferred);

// The languages the program has a translation for, besides German.
QStringList TranslatedLanguages();

// Installs in `app` the program's translation and Qt's own for the language the system
// asks for (or `language`, when given), and returns the language chosen.
QString InstallTranslations(QCoreApplication& app, const QString& language = {});

// A text of the core in the installed language.
QString Translated(const Source& source);
QString Translated(const Phrase& phrase);

}  // namespace numoral
