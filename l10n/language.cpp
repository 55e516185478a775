// Numoral — the language the window and the tool speak.
#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace numoral {
namespace {

// The compiled translations travel inside the program as :/i18n/numoral_LANG.qm.
QString TranslationFile(const QString& language) {
    return QStringLiteral(":/i18n/numoral_%1.qm").arg(language);
}

// "en-US" and "en_US" are English, "de" German; "C" and "POSIX" stay as they are.
QString LanguageOf(const QString& name) {
    return name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

}  // namespace

QStringList TranslatedLanguages() {
    QStringList languages;
    for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList({"numoral_*.qm"})) {
        languages << file.section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0);
    }
    return languages;
}

QString ChosenLanguage(const QStringList& preferred) {
    const QStringList translated = TranslatedLanguages();
    for (const QString& name : preferred) {
        const QString language = LanguageOf(name);
        if (language == QLatin1String("c") || language == QLatin1String("posix")) return kGerman;
        if (language == kGerman || translated.contains(language)) return language;
    }
    return kGerman;
}

QString InstallTranslations(QCoreApplication& app, const QString& language) {
    const QString chosen =
        language.isEmpty() ? ChosenLanguage(QLocale::system().uiLanguages()) : language;
    // The translators live as long as the application they are installed in.
    if (chosen != kGerman) {
        auto* own = new QTranslator(&app);
        if (own->load(TranslationFile(chosen))) QCoreApplication::installTranslator(own);
    }
    // Qt's own texts (the entry field's menu, the standard buttons) are English at
    // source; Debian keeps their translations beside Qt.
    auto* qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + chosen,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    }
    return chosen;
}

QString Translated(const Source& source) {
    const QByteArray context(source.context.data(), static_cast<qsizetype>(source.context.size()));
    const QByteArray text(source.text.data(), static_cast<qsizetype>(source.text.size()));
    return QCoreApplication::translate(context.constData(), text.constData());
}

QString Translated(const Phrase& phrase) {
    return QString::fromStdString(Filled(Translated(phrase.source).toStdString(), phrase.args));
}

}  // namespace numoral
