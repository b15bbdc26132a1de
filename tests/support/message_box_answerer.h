// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Answers the game's modal message boxes as the player does, with OK, and
// records what each one said: its title, text, buttons, icon and the form it
// stands over. It answers from a timer that runs inside the box's own event
// loop, so no test ever waits on a box.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

namespace pentaro::testing {

class MessageBoxAnswerer : public QObject {
public:
    struct Box {
        QString title;
        QString text;
        qsizetype buttons = 0;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString parentForm;
        // The OK button shows a glyph of its own.
        bool okHasIcon = false;
    };

    // Armed, every box that opens is answered; the timer looks for one
    // every `intervalMs` milliseconds while the event loop runs.
    explicit MessageBoxAnswerer(int intervalMs = 0)
    {
        timer_.setInterval(intervalMs);
        connect(&timer_, &QTimer::timeout, this, [this] { answer(); });
    }
    void arm() { timer_.start(); }
    void disarm() { timer_.stop(); }

    // Every box answered so far, the first first.
    std::vector<Box> boxes;
    // Runs while the box is still open, just before it is answered.
    std::function<void(const Box&)> onBox;

    int count() const { return static_cast<int>(boxes.size()); }
    // The last box answered; an empty record when there was none.
    Box last() const { return boxes.empty() ? Box{} : boxes.back(); }

private:
    void answer()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        QWidget* parent = box->parentWidget();
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        boxes.push_back({box->windowTitle(), box->text(), box->buttons().size(), box->icon(),
                         parent ? parent->window()->objectName() : QString(),
                         ok && !ok->icon().isNull()});
        if (onBox)
            onBox(boxes.back());
        if (ok)
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            box->done(0);
    }

    QTimer timer_;
};

} // namespace pentaro::testing
