// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The desktop's language for one test: the game's translations installed as
// the game installs them, and the locale's number formats, both put back at
// the end. Forms made meanwhile show that language.
#pragma once

#include "toolkit/translations.h"

#include <QLocale>
#include <QString>

#include <memory>

namespace pentaro::testing {

class DesktopLanguage {
public:
    explicit DesktopLanguage(const QString& name)
        : before_(QLocale())
    {
        QLocale::setDefault(QLocale(name));
        translations_ = std::make_unique<tk::Translations>(QStringLiteral("pentaro"), QLocale());
    }
    ~DesktopLanguage() { QLocale::setDefault(before_); }
    DesktopLanguage(const DesktopLanguage&) = delete;
    DesktopLanguage& operator=(const DesktopLanguage&) = delete;

    bool isTranslated() const { return translations_->isTranslated(); }

private:
    QLocale before_;
    std::unique_ptr<tk::Translations> translations_;
};

} // namespace pentaro::testing
