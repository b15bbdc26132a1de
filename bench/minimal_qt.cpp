// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The least a Qt Widgets program can do to show what Pentaro shows, the
// baselines the benchmarks measure the game against:
//   (no option)   one maximised yellow window with the title screen's
//                 captions and button in the same faces: start-up;
//   --backdrop    the same in front of a second maximised window, navy;
//   --switch      two maximised windows with one button each, at the title
//                 button's place, that shows the other window and hides its
//                 own: a screen change.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <cstring>

namespace {

const QRect buttonPlace(200, 360, 105, 41);

void addCaptions(QWidget& title)
{
    struct Caption {
        const char* text;
        const char* family;
        qreal points;
        int x, y;
    };
    const Caption captions[] = {
        {"Welcome", "Liberation Serif", 60, 160, 32},
        {"To", "Liberation Serif", 34.5, 296, 120},
        {"Pentaro", "Liberation Serif", 69, 160, 176},
        {"Ver. 3.0 ", "Liberation Sans", 9.75, 224, 280},
        {"Created By:", "Liberation Sans", 12, 208, 320},
        {"Pentaro Team", "Dancing Script", 18, 288, 320},
    };
    for (const Caption& c : captions) {
        auto* label = new QLabel(QString::fromLatin1(c.text), &title);
        QFont font(QString::fromLatin1(c.family));
        font.setPointSizeF(c.points);
        font.setBold(true);
        font.setStyleStrategy(QFont::NoFontMerging);
        label->setFont(font);
        label->move(c.x, c.y);
    }
    auto* button = new QPushButton(QStringLiteral("Go to the Game"), &title);
    button->setGeometry(buttonPlace);
}

void showInstead(QWidget& shown, QWidget& hidden)
{
    shown.showMaximized();
    shown.raise();
    shown.activateWindow();
    hidden.hide();
}

int switchBetweenTwo()
{
    QWidget one, two;
    one.setPalette(QColor(255, 255, 0));
    two.setPalette(QColor(0, 255, 255));
    for (QWidget* window : {&one, &two}) {
        window->setAutoFillBackground(true);
        auto* button = new QPushButton(QStringLiteral("Switch"), window);
        button->setGeometry(buttonPlace);
        QWidget* other = window == &one ? &two : &one;
        QObject::connect(button, &QPushButton::clicked, window,
                         [window, other] { showInstead(*other, *window); });
    }
    one.showMaximized();
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const auto option = [&](const char* name) {
        return argc > 1 && std::strcmp(argv[1], name) == 0;
    };
    if (option("--switch"))
        return switchBetweenTwo();
    QWidget back;
    if (option("--backdrop")) {
        back.setPalette(QColor(0, 0, 128));
        back.setAutoFillBackground(true);
        back.showMaximized();
    }
    QWidget title;
    title.setPalette(QColor(255, 255, 0));
    title.setAutoFillBackground(true);
    addCaptions(title);
    title.showMaximized();
    return QApplication::exec();
}
