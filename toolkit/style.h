// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The look of forms and controls as the screens describe it: colours that
// are either fixed or follow the desktop, and fonts by their design names.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

namespace tk {

class Colour {
public:
    enum class Kind { Rgb, WindowBackground, WindowText, Transparent };

    static constexpr Colour rgb(int r, int g, int b) { return Colour(Kind::Rgb, r, g, b); }
    // The desktop's content colours: the background and text of a window's
    // working area.
    static constexpr Colour windowBackground() { return Colour(Kind::WindowBackground); }
    static constexpr Colour windowText() { return Colour(Kind::WindowText); }
    static constexpr Colour transparent() { return Colour(Kind::Transparent); }

    Kind kind() const { return kind_; }
    bool isTransparent() const { return kind_ == Kind::Transparent; }
    QColor resolve(const QPalette& palette) const;

private:
    constexpr explicit Colour(Kind kind, int r = 0, int g = 0, int b = 0)
        : kind_(kind)
        , r_(r)
        , g_(g)
        , b_(b)
    {
    }

    Kind kind_;
    int r_, g_, b_;
};

struct FontSpec {
    const char* family;
    qreal points;
    bool bold = true;
    bool italic = false;

    QFont toFont() const;
};

// Every form's own font, used by controls that name none.
inline constexpr FontSpec formFont{"MS Sans Serif", 8.25};

// Lets a font made by a design face name find the installed face too;
// FontSpec::toFont asks for the installed face itself.
void installFontSubstitutes();

} // namespace tk
