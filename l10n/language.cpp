// Numoral — the language the window and the tool speak.
#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <functional>
#include <map>
#include <memory>

namespace numoral {
namespace {

// The translators InstallTranslations puts in carry this name, so that the next call
// finds and replaces them.
constexpr char kTranslatorName[] = "numoral-translator";

// The compiled translations travel inside the program as :/i18n/numoral_LANG.qm.
QString TranslationFile(const QString& language) {
    return QStringLiteral(":/i18n/numoral_%1.qm").arg(language);
}

// The language of a locale or language tag, in lower case: "en" for "en-US", "en_GB",
// "en_US.UTF-8" and "en@quot"; "c" for "C" and "C.UTF-8"; "posix" for "POSIX".
QString LanguageOf(const QString& name) {
    qsizetype end = 0;
    while (end < name.size() && name[end].isLetter() && name[end].unicode() < 0x80) ++end;
    return name.left(end).toLower();
}

QByteArray Utf8(std::string_view text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// The locale the system's messages follow: the first of LC_ALL, LC_MESSAGES and LANG
// that is set and not empty.
QString MessagesLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty()) return value;
    }
    return {};
}

}  // namespace

QStringList TranslatedLanguages() {
    QStringList languages;
    for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList({"numoral_*.qm"})) {
        languages << file.section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0);
    }
    return languages;
}

bool IsPlainLocale(const QString& locale) {
    const QString language = LanguageOf(locale);
    if (language.isEmpty()) return locale.isEmpty();
    return (language == QLatin1String("c") || language == QLatin1String("posix")) &&
           (locale.size() == language.size() || locale[language.size()] == QLatin1Char('.') ||
            locale[language.size()] == QLatin1Char('@'));
}

QString ChosenLanguage(const QStringList& preferred) {
    const QStringList translated = TranslatedLanguages();
    for (const QString& name : preferred) {
        if (IsPlainLocale(name)) {
            if (name.isEmpty()) continue;
            return kGerman;
        }
        const QString language = LanguageOf(name);
        if (language == kGerman || translated.contains(language)) return language;
    }
    return kGerman;
}

QString SystemLanguage() {
    if (IsPlainLocale(MessagesLocale())) return kGerman;
    return ChosenLanguage(QLocale::system().uiLanguages());
}

QString InstallTranslations(QCoreApplication& app, const QString& language) {
    QString chosen = language.isEmpty() ? SystemLanguage() : ChosenLanguage({language});
    RemoveTranslations(app);

    // The translators live as long as the application they are installed in.
    const auto install = [&app](const std::function<bool(QTranslator&)>& load) {
        auto translator = std::make_unique<QTranslator>(&app);
        translator->setObjectName(kTranslatorName);
        if (!load(*translator)) return false;
        QCoreApplication::installTranslator(translator.release());
        return true;
    };
    if (chosen != kGerman &&
        !install([&](QTranslator& t) { return t.load(TranslationFile(chosen)); })) {
        chosen = kGerman;  // a translation that does not load leaves the German texts
    }
    // Qt's own texts (the entry field's menu, the names of keys) are English at source;
    // Debian keeps their translations beside Qt, in qt6-translations-l10n.
    const QString qtDirectory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    install([&](QTranslator& t) {
        return t.load(QLocale(chosen), QStringLiteral("qtbase"), QStringLiteral("_"), qtDirectory);
    });
    return chosen;
}

void RemoveTranslations(QCoreApplication& app) {
    // A translator takes itself out of the application as it goes.
    for (QTranslator* earlier :
         app.findChildren<QTranslator*>(kTranslatorName, Qt::FindDirectChildrenOnly)) {
        delete earlier;
    }
}

QString Translated(const Source& source) {
    return QCoreApplication::translate(Utf8(source.context).constData(),
                                       Utf8(source.text).constData());
}

QString Translated(const Phrase& phrase) {
    const QByteArray text = Translated(phrase.source).toUtf8();
    return QString::fromStdString(Filled(std::string_view(text.data(), text.size()), phrase.args));
}

QString Translated(const std::vector<Phrase>& phrases) {
    QStringList said;
    for (const Phrase& phrase : phrases) said << Translated(phrase);
    return said.join(QLatin1Char(' '));
}

QString TranslatedIn(const QString& language, const Source& source) {
    // One translator per language, loaded at the first question; none for German and for
    // a language without a translation.
    static std::map<QString, std::unique_ptr<QTranslator>> translators;
    auto [it, added] = translators.try_emplace(language);
    if (added && language != kGerman) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(TranslationFile(language))) it->second = std::move(translator);
    }
    QString translated;
    if (it->second) {
        translated =
            it->second->translate(Utf8(source.context).constData(), Utf8(source.text).constData());
    }
    return translated.isEmpty() ? QString::fromUtf8(Utf8(source.text)) : translated;
}

}  // namespace numoral
