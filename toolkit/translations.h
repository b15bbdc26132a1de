// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The program in the desktop's language: its own translations, built into
// it under ":/i18n", and Qt's for the standard buttons. The program's own
// language needs neither, and nothing is loaded for it.
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

namespace tk {

class Translations {
public:
    // Installs the translations of `catalogue` ("<catalogue>_de.qm") for the
    // locale's languages, the first one found, unless the locale's first
    // language is the program's own.
    explicit Translations(const QString& catalogue, const QLocale& locale = QLocale(),
                          QLocale::Language own = QLocale::English);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language shown, or the program's own when nothing was loaded.
    bool isTranslated() const { return translated_; }

private:
    QTranslator own_;
    QTranslator qt_;
    bool translated_ = false;
};

} // namespace tk
