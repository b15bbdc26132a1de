// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// How the forms' windows follow the Program's decisions on X11. There a
// window that is mapped or uncovered shows what the screen held before
// until the program draws it, and the window manager maps, stacks and
// focuses windows in its own time, each in its own way.
//
// So the Program decides at once (which form is shown and active, in which
// window state), and the windows follow when control is back in the event
// loop, all together, in an order that never shows the past:
//  - a form about to appear, and every form the change uncovers, first gets
//    a picture of itself as its window's background (window_picture.h): the
//    X server shows it the moment it is on the screen;
//  - forms appear least recently active first, the active form last, and
//    those that do not become active ask the window manager not to focus
//    them;
//  - forms that go, and forms that shrink, wait until the forms appearing
//    with them are on the screen, so that nothing behind shows between;
//  - a form unloaded meanwhile is destroyed once its window has gone.
// Elsewhere (offscreen, Wayland) the Program changes the windows at once.
#pragma once

#include "toolkit/window_picture.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <memory>
#include <vector>

class QRegion;
class QWindow;

namespace tk {

class Form;
class Program;

class WindowChanges : public QObject {
    Q_OBJECT
public:
    explicit WindowChanges(Program& program);
    ~WindowChanges() override;

    // Whether the windows follow at the end of the event (on X11) rather
    // than at once.
    bool follow() const { return follow_; }

    // The form's window is to match the form: shown or hidden, in its
    // state, in front when it is the active form.
    void note(Form& form);
    // The form's window state changed while it is shown.
    void noteState(Form& form);
    // An unloaded form: destroyed once its window has gone.
    void dispose(std::unique_ptr<Form> form);
    // Applies what is noted now, instead of at the end of the event.
    void apply();
    // A window of the program is on the screen or off it.
    void exposed(const QWindow* window);
    // A form's window took a new size.
    void resized(Form& form);
    // Whether the form (or its window) is kept from drawing while its
    // window changes: its requests to draw, and the window system's reports
    // that its window needs drawing, are to be dropped meanwhile (the window
    // shows its picture); it draws itself whole once released.
    bool holdsDrawing(const QObject* formOrWindow) const;
    // Nothing more is to change: the program has ended.
    void drop();

private:
    // One apply(): what waits for the forms it mapped to be on the screen.
    struct Change {
        // Forms it mapped that are not on the screen yet.
        std::vector<QPointer<Form>> awaited;
        std::vector<QPointer<Form>> toHide;
        std::vector<QPointer<Form>> toResize;
        std::vector<std::unique_ptr<Form>> disposed;
        // The active form, to be mapped again in front of the forms that
        // appeared behind it, where the window manager keeps none below.
        QPointer<Form> remapFront;
        QElapsedTimer age;
    };

    void schedule();
    bool behindNotOnScreen() const;
    void mapAppearing(std::vector<Form*>& appearing, Change& change);
    // Finishes every change whose forms are on the screen, and those that
    // have waited too long.
    void finishWhenOnScreen();
    void finish(Change& change);
    void give(Form& form);
    // A picture that shows the form's controls only in the part of the
    // screen it may show there (the rest is its colour).
    void give(Form& form, const QRegion& uncovered);
    // A form that goes or changes size draws nothing until it has.
    void hold(Form& form);
    void release(Form& form);
    void takeBackPictures();

    Program& program_;
    bool follow_;
    bool scheduled_ = false;
    bool waitingForBehind_ = false;
    // Set while what runs was called by the event loop itself, outside any
    // handler: a form unloaded is destroyed there and then.
    bool atEventLoop_ = false;
    std::vector<QPointer<Form>> noted_;
    std::vector<QPointer<Form>> stateNoted_;
    std::vector<std::unique_ptr<Form>> disposed_;
    // Applied and not finished yet, oldest first.
    std::deque<Change> changes_;
    // Forms whose window has a picture for its background.
    std::vector<QPointer<Form>> pictured_;
    // Forms held from drawing.
    std::vector<QPointer<Form>> held_;
    // Forms that appeared behind the active one and stay below the others
    // until they come in front.
    std::vector<QPointer<Form>> belowLayer_;
    // Forms ever mapped below the others.
    std::vector<QPointer<Form>> mappedBelow_;
    WindowPictures pictures_;
    // Should a window manager never map a form, what waits goes ahead.
    QTimer patience_;
    // Pictures are taken back once the change has settled.
    QTimer settled_;
};

} // namespace tk
