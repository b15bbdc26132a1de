// The least a Qt Widgets program can do to show what Pentaro shows at
// start-up: a maximised navy window with a maximised yellow one in front.
// The start-up benchmark measures the game against it.
#include <QApplication>
#include <QWidget>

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
    title.showMaximized();
    return QApplication::exec();
}
