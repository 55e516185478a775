// Numoral — the language the window and the tool speak.
//
// The program is written in German; a translation file in translations/ (compiled into
// the program) gives it another language. The language follows the system as GNU
// programs do: where the messages locale (LC_ALL, LC_MESSAGES or LANG, the first one
// set) is C or POSIX, or none is set, the program keeps its own texts, German, whatever
// LANGUAGE says; otherwise the first language of the system's list of preferred
// languages (LANGUAGE, then the locale) that is German or has a translation wins, and a
// list with no such language gives German.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "numoral/translatable.h"

class QCoreApplication;

namespace numoral {

inline const QString kGerman = QStringLiteral("de");

// The language ("de", "en", ...) for a list of preferred languages such as
// QLocale::uiLanguages() gives ("en-US", "en", "de_AT", "C"). "C" and "POSIX" in the
// list stand for the program's own texts: German.
QString ChosenLanguage(const QStringList& preferred);

// True for the locales under which a program keeps its own texts: "C", "POSIX", their
// variants such as "C.UTF-8", and no locale at all ("").
bool IsPlainLocale(const QString& locale);

// The language the system asks for, as the head of this file tells: from the
// environment's locale and QLocale::system().uiLanguages().
QString SystemLanguage();

// The languages the program has a translation for, besides German.
QStringList TranslatedLanguages();

// Installs in `app` the program's translation and Qt's own for `language` (by default
// the one the system asks for; a language without a translation gives German), and
// returns the language installed. Installing again replaces what an earlier call put in.
QString InstallTranslations(QCoreApplication& app, const QString& language = {});

// Takes out what InstallTranslations put in: every text is its source again, the
// program's German and Qt's English.
void RemoveTranslations(QCoreApplication& app);

// A text of the core in the installed language.
QString Translated(const Source& source);
QString Translated(const Phrase& phrase);
// Phrases said one after the other, a blank between two.
QString Translated(const std::vector<Phrase>& phrases);

// A text of the core in `language`, whatever language is installed; the German source
// for German or a language without a translation.
QString TranslatedIn(const QString& language, const Source& source);

}  // namespace numoral
