// The least a Qt Widgets program can do to show what Pentaro shows at
// start-up: a maximised navy window with a maximised yellow one in front.
// The start-up benchmark measures the game against it. With
// --with-captions the yellow window also shows the title screen's captions
// in the same faces, which tells how much of the difference is the text.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <cstring>

namespace {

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
    button->setGeometry(200, 360, 105, 41);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget back;
    back.setPalette(QColor(0, 0, 128));
    back.setAutoFillBackground(true);
    back.showMaximized();
    QWidget title;
    title.setPalette(QColor(255, 255, 0));
    title.setAutoFillBackground(true);
    if (argc > 1 && std::strcmp(argv[1], "--with-captions") == 0)
        addCaptions(title);
    title.showMaximized();
    return QApplication::exec();
}
