// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Geometry as the screens are designed: twips, 1440 to the inch, 15 to the
// device-independent pixel. Qt's high-DPI scaling takes it from there.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace tk {

inline constexpr int twipsPerPixel = 15;

// Rounds to the nearest pixel.
constexpr int pixels(int twips)
{
    return (twips + (twips >= 0 ? twipsPerPixel / 2 : -twipsPerPixel / 2)) / twipsPerPixel;
}

constexpr int twips(int pixels)
{
    return pixels * twipsPerPixel;
}

// A box in twips: left, top, width, height.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    QRect toPixels() const { return {pixels(left), pixels(top), pixels(width), pixels(height)}; }
    QPoint topLeft() const { return {pixels(left), pixels(top)}; }
    QSize size() const { return {pixels(width), pixels(height)}; }
};

} // namespace tk
