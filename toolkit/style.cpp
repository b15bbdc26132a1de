#include "toolkit/style.h"

#include <QGuiApplication>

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

QFont FontSpec::toFont() const
{
    QFont font(QString::fromLatin1(family));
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
    // Liberation is metric-compatible with the Windows faces the screens were
    // laid out for; Dancing Script stands in for the connected "Script" face.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(
        QStringLiteral("Times New Roman"),
        {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(QStringLiteral("Script"),
                               {QStringLiteral("Dancing Script"), QStringLiteral("DejaVu Serif")});
}

} // namespace tk
