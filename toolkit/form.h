// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// A form: one top-level window of the program, designed at a fixed client
// size and place in twips, with its controls at absolute positions in the
// client area (below the menu bar, where the form has one). A plain widget
// that places its menu bar and client area itself: a form needs nothing
// else of a main window, whose code would load with the first form. Showing, hiding
// and window-state changes go through the Program, which decides which form
// is active and raises the Activate handler.
#pragma once

#include "toolkit/controls.h"
#include "toolkit/style.h"
#include "toolkit/twips.h"

#include <QWidget>

class QMenuBar;

namespace tk {

class Program;
template <class T> class FormSlot;

enum class Border {
    FixedDialog, // not resizable, close box only
    FixedSingle, // not resizable
    Sizable,
};

enum class WindowState { Normal, Maximised };

struct FormDesign {
    const char* name;
    QString caption;
    Border border;
    // The client area in the normal state, on the screen.
    TwipsRect normal;
    Colour background;
    WindowState state = WindowState::Normal;
    // A form that never becomes the active form and stays behind the others.
    bool staysBehind = false;
    // What the window is called for screen readers, where its caption does
    // not say it (or is blank); the caption when empty.
    QString spokenName = {};
    // A form that shows only its background, with no controls: where the
    // window system can, it fills the window itself and the form keeps no
    // paint buffer (see window_fill.h).
    bool flat = false;
};

class Form : public QWidget {
    Q_OBJECT
public:
    Form(Program& program, const FormDesign& design);
    ~Form() override;

    Program& program() const { return program_; }
    // Where controls go; positions are relative to it.
    QWidget* client() const { return client_; }
    // The menu bar along the top, made on first use.
    QMenuBar* menuBar();
    // The menu bar, or null while the form has none.
    QWidget* menuWidget() const;

    // Show (true) or hide (false), with the Program's activation rules.
    void setVisible(bool visible) override;
    void setState(WindowState state);
    WindowState state() const { return state_; }
    bool isActiveForm() const;
    // Shown, as the program decided; its window may follow a moment later
    // (window_changes.h).
    bool isShown() const { return shown_; }

    // Connects a control's signal to a handler that runs only while the
    // program has not ended.
    template <class Sender, class Signal, class Handler>
    void on(Sender* sender, Signal signal, Handler handler)
    {
        connect(sender, signal, this, [this, handler] {
            if (handlerMayRun())
                handler();
        });
    }

protected:
    // The form's handlers; each runs on the event thread, one at a time.
    virtual void load() {}
    virtual void activate() {}
    // A character key typed while the form is active, whichever control has
    // the focus. Return false to leave the key to the focused control.
    virtual bool keyPress(QChar) { return false; }
    // Any other key pressed while the form is active (function keys,
    // arrows). Return false to leave it to the focused control.
    virtual bool keyDown(int /*key*/) { return false; }
    // The window system's close box.
    virtual void closeBox() {}

    QPaintEngine* paintEngine() const override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool handlerMayRun() const;

private:
    friend class Program;
    friend class WindowChanges;
    template <class T> friend class FormSlot;

    bool staysBehind() const { return design_.staysBehind; }
    bool isFlat() const { return filledByWindowSystem_; }
    // How large a picture of the form covers every size its window may take
    // in its state (window_picture.h).
    QSize pictureSize() const;
    // The part of the window that shows more than its background colour:
    // the menu bar and the controls.
    QRect drawnArea() const;
    // Puts the window where its state says: the design place and size, or
    // the screen's available area.
    void applyState();
    // Whether the window manager sizes a maximised window itself.
    static bool windowManagerMaximises();
    // The design's place and size on the screen, the menu bar included.
    QRect normalPlace() const;
    // Whether the window has the size its state gives it.
    bool hasStateSize() const;
    // Whether the window is at the design's place and size.
    bool hasNormalPlace() const;
    // The window system moved or sized the window: a fixed form at its
    // normal size takes its place and size back from a window manager that
    // gave it others.
    void windowMoved();
    // Just before a hidden maximised form is mapped: a window manager keeps
    // the window's place at mapping as the one to restore it to, so a form
    // that has been, or may be, at its normal size is given its normal
    // place, and its return there is one step.
    void giveNormalPlaceToRestore();
    void applySizePolicy(const QSize& size);
    // The menu bar across the top, the client area filling the rest.
    void placeChildren();
    void setWindowStateOnce(Qt::WindowStates states);
    void setGeometryOnce(const QRect& rect);
    // Shows the window in its state (applied first if it was hidden).
    void showWindow();
    // Shows the window as it is.
    void mapWindow();
    void hideWindow();

    Program& program_;
    FormDesign design_;
    WindowState state_;
    // Filled by the window system: nothing of the form is ever painted.
    // Set before the client area is made: making it already sends the form
    // events, which event() reads this for.
    bool filledByWindowSystem_;
    QWidget* client_;
    QMenuBar* menuBar_ = nullptr;
    // The window manager's frame around the window has been seen, in the
    // normal state and maximised.
    bool frameSeen_[2] = {false, false};
    bool shown_ = false;
    // Places taken back since the program last set the form's state.
    int placesTakenBack_ = 0;
    // It has been at its normal size, or the program sets its state.
    bool mayBeNormal_ = false;
};

} // namespace tk
