// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "screens/window_icon.h"

#include <QImage>
#include <QPixmap>
#include <QResource>

namespace screens {

QIcon dieIcon()
{
    // Raw premultiplied pixels (see screens/CMakeLists.txt): no SVG module,
    // image decoder or image plugin loads for them.
    static const QIcon icon = [] {
        QIcon made;
        for (const int size : {PENTARO_WINDOW_ICON_SIZES}) {
            const QResource pixels(
                QStringLiteral(":/window-icon/%1x%1/apps/pentaro.argb32").arg(size));
            if (pixels.size() != qint64(size) * size * 4)
                continue;
            const QImage image(pixels.data(), size, size, QImage::Format_ARGB32_Premultiplied);
            made.addPixmap(QPixmap::fromImage(image));
        }
        return made;
    }();
    return icon;
}

} // namespace screens
