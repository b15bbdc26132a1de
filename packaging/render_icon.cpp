// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Renders the die icon's SVG into square PNGs for the hicolor icon theme.
// Usage: pentaro_render_icon [--raw] SOURCE.svg OUTPUT_DIR SIZE...
// Writes OUTPUT_DIR/SIZExSIZE/apps/pentaro.png for each size; with --raw,
// pentaro.argb32 instead: the premultiplied 32-bit pixels as they are in
// memory, drawn as the SVG icon engine draws them, for a window icon that
// needs no decoding.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

bool saveRaw(const QImage& image, const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) ==
               image.sizeInBytes();
}

} // namespace

int main(int argc, char* argv[])
{
    // Rendering needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = QGuiApplication::arguments();
    const bool raw = args.size() > 1 && args.at(1) == QStringLiteral("--raw");
    if (raw)
        args.removeAt(1);
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: %s [--raw] SOURCE.svg OUTPUT_DIR SIZE...\n", argv[0]);
        return 2;
    }
    QSvgRenderer svg(args.at(1));
    if (!svg.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    const QDir out(args.at(2));
    for (qsizetype i = 3; i < args.size(); ++i) {
        bool ok = false;
        const int size = args.at(i).toInt(&ok);
        if (!ok || size <= 0) {
            std::fprintf(stderr, "not a size: %s\n", qPrintable(args.at(i)));
            return 2;
        }
        QImage image(size, size, raw ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter, QRectF(0, 0, size, size));
        painter.end();
        const QString dir = QStringLiteral("%1x%1/apps").arg(size);
        const QString file = out.filePath(
            dir + (raw ? QStringLiteral("/pentaro.argb32") : QStringLiteral("/pentaro.png")));
        if (!out.mkpath(dir) || !(raw ? saveRaw(image, file) : image.save(file, "PNG"))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
