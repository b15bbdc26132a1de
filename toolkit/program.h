// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The program's forms as a whole: which one is active, in what order they
// were active, the Activate handler, key presses and mouse presses routed by
// those rules, modal message boxes, and the end of the program.
//
// The window system's own activation reports never drive the handlers: they
// differ between platforms (an offscreen platform activates nothing when the
// front window hides; window managers report late, out of order, or not at
// all). The Program decides, and then asks the window system to raise and
// focus the form it made active. On X11 the windows follow its decisions at
// the end of the event (window_changes.h); elsewhere at once.
#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QKeyEvent;
class QWindow;

namespace tk {

class Form;
class WindowChanges;

class Program : public QObject {
    Q_OBJECT
public:
    Program();
    ~Program() override;

    Form* activeForm() const;
    bool ended() const { return ended_; }
    // A modal box with the text and one OK button (no icon on either), under
    // the message title. Returns when the player closes it; raises no
    // Activate.
    void messageBox(const QString& text);
    // The title of every message box; until set, the application's display
    // name.
    void setMessageTitle(const QString& title);
    QString messageTitle() const;
    // Ends the program at once: every form hides, the event loop returns,
    // and no handler runs afterwards.
    void end();

    // The frame the window manager puts around a form, as last seen on a
    // form in that window state (a maximised form's frame is often thinner).
    QMargins frameMargins(bool maximised) const { return frameMargins_[maximised ? 1 : 0]; }

    // Brings the windows to what the program decided now, rather than when
    // control is back in the event loop (on X11; elsewhere they are already).
    void applyWindowChanges();

signals:
    // Raised after a form's Activate handler has run (for tests and tools).
    void activated(tk::Form* form);
    void programEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class Form;
    friend class WindowChanges;
    template <class T> friend class FormSlot;

    // Called by Form.
    void showForm(Form& form);
    void hideForm(Form& form);
    void stateChanged(Form& form);
    void formDestroyed(Form& form);
    void noteFrameMargins(const QMargins& margins, bool maximised);
    // Called by FormSlot: takes an unloaded form and destroys it once
    // control is back in the event loop, so that the handler that unloaded
    // it can finish.
    void dispose(std::unique_ptr<Form> form);

    void makeActive(Form& form);
    void activateMostRecent();
    void exposed(QObject* watched);
    void showBehind(Form& form);
    bool keyPress(QObject* watched, QEvent* event);
    bool pressFocusedButton(Form& form, const QKeyEvent& key);
    void mousePress(QObject* watched);
    void stateChangeSeen(QObject* watched);
    // Restores the active form if it was minimised, and raises it.
    void bringBackActive();
    Form* formOf(QObject* object) const;
    bool isForHiddenForm(QObject* watched) const;
    // Raises the form's window and asks the window system to focus it: on
    // X11 with the other window changes, elsewhere now (raiseNow).
    void raiseWindow(Form& form);
    void raiseNow(Form& form);
    void askForKeyboard(Form& form);
    void keyboardMoved(QWindow* window);
    void keyboardMovedAway(QWindow* window);

    std::vector<QPointer<Form>> forms_;
    // Forms in the order they were last active, the active one last.
    std::vector<QPointer<Form>> order_;
    QPointer<Form> active_;
    // A form raised before its window was on the screen, to be activated
    // when it gets there.
    QPointer<Form> awaitingMap_;
    // A form behind the others shown, on X11, before any form in front of it
    // was on the screen: it is shown once one is, so that the first screen
    // the player sees does not wait for the window behind it.
    QPointer<Form> behindAwaitingFront_;
    bool frontOnScreen_ = false;
    std::vector<std::unique_ptr<Form>> disposed_;
    QMargins frameMargins_[2];
    QString messageTitle_;
    bool ended_ = false;
    // The window system's time of the player's last key or click.
    uint32_t lastInputTime_ = 0;
    // Declared last: it refers to the Program while it lives.
    std::unique_ptr<WindowChanges> windows_;
};

} // namespace tk
