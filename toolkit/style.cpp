// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "toolkit/style.h"

#include <QStringList>

#include <cstring>

namespace tk {

QColor Colour::resolve(const QPalette& palette) const
{
    switch (kind_) {
    case Kind::WindowBackground:
        return palette.color(QPalette::Base);
    case Kind::WindowText:
        return palette.color(QPalette::Text);
    case Kind::Transparent:
        return Qt::transparent;
    case Kind::Rgb:
        break;
    }
    return QColor(r_, g_, b_);
}

namespace {

// The design's typefaces and the installed faces that show them, best
// first. Liberation is metric-compatible with the Windows faces the screens
// were laid out for; Dancing Script stands in for the connected "Script"
// face. Fonts ask for the installed faces by their own names: a design name
// would send the font database through its substitutes and fallbacks on
// every new font, which costs start-up a good part of its time.
struct Face {
    const char* design;
    const char* installed[2];
};

constexpr Face faces[] = {
    {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}},
    {"Times New Roman", {"Liberation Serif", "DejaVu Serif"}},
    {"Script", {"Dancing Script", "DejaVu Serif"}},
};

QStringList installedFaces(const char* design)
{
    for (const Face& face : faces) {
        if (std::strcmp(face.design, design) == 0)
            return {QString::fromLatin1(face.installed[0]), QString::fromLatin1(face.installed[1])};
    }
    return {QString::fromLatin1(design)};
}

} // namespace

QFont FontSpec::toFont() const
{
    QFont font;
    font.setFamilies(installedFaces(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    // Captions are the game's own text, all in the named face: no fallback
    // fonts need looking up, which keeps start-up quick.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

void installFontSubstitutes()
{
    // For fonts made elsewhere by a design name.
    for (const Face& face : faces)
        QFont::insertSubstitutions(QString::fromLatin1(face.design), installedFaces(face.design));
}

} // namespace tk
