// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The program in the desktop's language: its own translations, built into
// it under ":/i18n", and Qt's for the standard buttons. The program's own
// language needs only the catalogue of its plural forms. Numbers, dates and
// lists are written as the language shown writes them, whatever the
// locale's own formats ("261,9" in German under LANG=C.UTF-8).
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

namespace tk {

class Translations {
public:
    // Installs the translations of `catalogue` ("<catalogue>_de.qm") for the
    // locale's languages, the first one found, or the plural forms of the
    // program's own language (`own`) when none is or the locale's first
    // language is that one. Makes the language shown the default locale,
    // until destroyed.
    explicit Translations(const QString& catalogue, const QLocale& locale = QLocale(),
                          QLocale::Language own = QLocale::English);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language shown, or the program's own when nothing was loaded.
    bool isTranslated() const { return translated_; }

private:
    // Only the plural forms of the program's own language.
    void installOwn(const QString& catalogue, const QLocale& locale, QLocale::Language own);

    QTranslator own_;
    QTranslator qt_;
    bool translated_ = false;
    QLocale before_;
};

} // namespace tk
