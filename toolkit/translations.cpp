// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "toolkit/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace tk {

namespace {

// The locale's first language as the desktop asks for it: LANGUAGE first,
// then LC_ALL, LC_MESSAGES and LANG.
QLocale::Language firstLanguage(const QLocale& locale)
{
    const QStringList languages = locale.uiLanguages();
    return languages.isEmpty() ? locale.language() : QLocale(languages.front()).language();
}

} // namespace

Translations::Translations(const QString& catalogue, const QLocale& locale, QLocale::Language own)
{
    const QLocale::Language language = firstLanguage(locale);
    if (language == own || language == QLocale::C)
        return;
    if (!own_.load(locale, catalogue, QStringLiteral("_"), QStringLiteral(":/i18n")))
        return;
    QCoreApplication::installTranslator(&own_);
    translated_ = true;
    if (qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
}

Translations::~Translations()
{
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&own_);
}

} // namespace tk
