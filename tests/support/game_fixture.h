// A whole program for GUI tests: the forms over a scripted generator and
// clock, with helpers to find controls by name, click them, and answer the
// modal message boxes the game shows.
#pragma once

#include "tests/support/scripted_sources.h"

#include "screens/forms.h"
#include "toolkit/program.h"
#include "toolkit/style.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace pentaro::testing {

struct GameFixture {
    GameFixture()
    {
        tk::installFontSubstitutes();
        program.setMessageTitle(QString::fromLatin1(screens::messageTitle));
    }

    ScriptedRandom random;
    ScriptedClock clock;
    GameState state{random, clock};
    ScoreSheet sheet;
    ScriptedWallClock wallClock;
    GameJournal journal{wallClock};
    tk::Program program;
    screens::Forms forms{program, state, sheet, journal};

    // The control of that object name on the form; fails the test if absent.
    template <class W = QWidget> W* control(QWidget& form, const QString& name) const
    {
        W* widget = form.findChild<W*>(name);
        if (!widget)
            qWarning("no control %s on %s", qPrintable(name), qPrintable(form.objectName()));
        return widget;
    }

    // A left click in the middle of the widget, as the player makes it.
    static void click(QWidget* widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
};

// Answers the next modal message box with OK, recording what it said.
class MessageBoxAnswerer : public QObject {
public:
    MessageBoxAnswerer()
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            ++count;
            title = box->windowTitle();
            text = box->text();
            buttons = box->buttons().size();
            icon = box->icon();
            box->button(QMessageBox::Ok)->click();
        });
        timer_.start();
    }

    int count = 0;
    QString title;
    QString text;
    qsizetype buttons = 0;
    QMessageBox::Icon icon = QMessageBox::NoIcon;

private:
    QTimer timer_;
};

} // namespace pentaro::testing
