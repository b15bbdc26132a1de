// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The PNG icons rendered from the die's SVG at build time: each has its
// size, is transparent outside the rounded face, and shows the ivory face
// with dark pips where the SVG puts them.
#include <QImage>
#include <QTest>

#include <cstdlib>

namespace {

// Points in the SVG's 64-unit square.
QColor colourAt(const QImage& image, double x, double y)
{
    const int size = image.width();
    return image.pixelColor(static_cast<int>(x * size / 64), static_cast<int>(y * size / 64));
}

bool near(const QColor& got, const QColor& want)
{
    constexpr int slack = 48;
    return got.alpha() > 200 && std::abs(got.red() - want.red()) <= slack &&
           std::abs(got.green() - want.green()) <= slack &&
           std::abs(got.blue() - want.blue()) <= slack;
}

} // namespace

class TestIconPngs : public QObject {
    Q_OBJECT
private slots:
    void rendering_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QStringLiteral("%1px").arg(size))) << size;
    }

    void rendering()
    {
        QFETCH(int, size);
        const QString file = QStringLiteral(PENTARO_ICON_DIR "/%1x%1/apps/pentaro.png").arg(size);
        QImage image(file);
        QVERIFY2(!image.isNull(), qPrintable(file));
        QCOMPARE(image.size(), QSize(size, size));
        QVERIFY(image.hasAlphaChannel());

        const QColor ivory(0xff, 0xfd, 0xf4);
        const QColor ink(0x1a, 0x1a, 0x40);
        // Outside the rounded corners.
        QCOMPARE(colourAt(image, 0.5, 0.5).alpha(), 0);
        QCOMPARE(colourAt(image, 63, 63).alpha(), 0);
        // The five pips of the die's five.
        for (const QPointF pip :
             {QPointF(18, 18), QPointF(46, 18), QPointF(32, 32), QPointF(18, 46), QPointF(46, 46)})
            QVERIFY2(near(colourAt(image, pip.x(), pip.y()), ink),
                     qPrintable(QStringLiteral("pip at %1,%2").arg(pip.x()).arg(pip.y())));
        // Face between the pips, where a six or a four would have more.
        for (const QPointF face : {QPointF(18, 32), QPointF(46, 32), QPointF(32, 18)})
            QVERIFY2(near(colourAt(image, face.x(), face.y()), ivory),
                     qPrintable(QStringLiteral("face at %1,%2").arg(face.x()).arg(face.y())));
    }
};

QTEST_APPLESS_MAIN(TestIconPngs)
#include "tst_icon_pngs.moc"
