// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "toolkit/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace tk {

namespace {

// The locale's languages as the desktop asks for them: LANGUAGE first, then
// LC_ALL, LC_MESSAGES and LANG.
QStringList languagesOf(const QLocale& locale)
{
    QStringList languages = locale.uiLanguages();
    if (languages.isEmpty())
        languages << locale.name();
    return languages;
}

// The first of the languages that is `language`, with its territory
// ("en-GB"), else that language alone.
QLocale firstOf(const QStringList& languages, QLocale::Language language)
{
    for (const QString& name : languages) {
        const QLocale each(name);
        if (each.language() == language)
            return each;
    }
    return QLocale(language);
}

} // namespace

Translations::Translations(const QString& catalogue, const QLocale& locale, QLocale::Language own)
    : before_(QLocale())
{
    const QStringList languages = languagesOf(locale);
    const QLocale::Language first = QLocale(languages.front()).language();
    if (first == own || first == QLocale::C ||
        !own_.load(locale, catalogue, QStringLiteral("_"), QStringLiteral(":/i18n"))) {
        installOwn(catalogue, locale, own);
        return;
    }
    QCoreApplication::installTranslator(&own_);
    translated_ = true;
    QLocale::setDefault(firstOf(languages, QLocale(own_.language()).language()));
    if (qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
}

void Translations::installOwn(const QString& catalogue, const QLocale& locale,
                              QLocale::Language own)
{
    const QStringList languages = languagesOf(locale);
    const QLocale shown = firstOf(languages, own);
    if (own_.load(shown, catalogue, QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&own_);
    // A desktop that asks for no language (the C locale) keeps its formats.
    if (QLocale(languages.front()).language() != QLocale::C)
        QLocale::setDefault(shown);
}

Translations::~Translations()
{
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&own_);
    QLocale::setDefault(before_);
}

} // namespace tk
