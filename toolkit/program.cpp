// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "toolkit/program.h"

#include "toolkit/form.h"
#include "toolkit/window_changes.h"
#include "toolkit/x11_connection.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

#include <algorithm>

namespace tk {

Program::Program()
    : windows_(std::make_unique<WindowChanges>(*this))
{
    qApp->installEventFilter(this);
    if (windows_->follow()) {
        // The questions to the window manager, asked before they are needed.
        x11::prepare();
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
                [this](QWindow* window) { keyboardMoved(window); });
    }
}

Program::~Program()
{
    windows_->drop();
    disposed_.clear();
    qApp->removeEventFilter(this);
}

void Program::applyWindowChanges()
{
    windows_->apply();
}

void Program::dispose(std::unique_ptr<Form> form)
{
    // A form whose window is on the screen goes with the change that takes
    // it off.
    if (windows_->follow() && form->isVisible()) {
        windows_->dispose(std::move(form));
        return;
    }
    if (disposed_.empty())
        QMetaObject::invokeMethod(
            this, [this] { disposed_.clear(); }, Qt::QueuedConnection);
    disposed_.push_back(std::move(form));
}

Form* Program::activeForm() const
{
    return active_;
}

void Program::showForm(Form& form)
{
    if (ended_)
        return;
    if (std::find(forms_.begin(), forms_.end(), &form) == forms_.end())
        forms_.emplace_back(&form);
    const bool wasShown = form.shown_;
    form.shown_ = true;
    if (form.staysBehind()) {
        // On X11 the window manager would frame, place and stack the window
        // behind before the one in front: the first screen would wait for it.
        // A window manager that keeps no window below the others stacks them
        // in the order they are mapped, and the one behind goes first.
        if (frontOnScreen_ || !windows_->follow() ||
            !x11::windowManagerSupports(x11::Atom::NetWmStateBelow))
            showBehind(form);
        else
            behindAwaitingFront_ = &form;
        return;
    }
    if (windows_->follow()) {
        windows_->note(form);
        // Shown again before its window went: it takes its state as if
        // shown anew.
        if (!wasShown)
            windows_->noteState(form);
    } else {
        form.showWindow();
        raiseWindow(form);
    }
    if (active_ != &form)
        makeActive(form);
}

void Program::hideForm(Form& form)
{
    if (behindAwaitingFront_ == &form)
        behindAwaitingFront_ = nullptr;
    const bool wasActive = active_ == &form;
    form.shown_ = false;
    if (windows_->follow())
        windows_->note(form);
    else
        form.hideWindow();
    if (wasActive && !ended_) {
        active_ = nullptr;
        activateMostRecent();
    }
    // No form in front of it is left to reach the screen first.
    if (Form* behind = behindAwaitingFront_; behind && !active_ && !ended_) {
        behindAwaitingFront_ = nullptr;
        showBehind(*behind);
    }
}

void Program::stateChanged(Form& form)
{
    if (ended_ || !form.shown_)
        return; // a hidden form takes its state when next shown
    if (windows_->follow())
        windows_->noteState(form);
    else
        form.applyState();
    if (!form.staysBehind() && active_ != &form) {
        raiseWindow(form);
        makeActive(form);
    }
}

void Program::formDestroyed(Form& form)
{
    if (active_ == &form)
        active_ = nullptr;
    const auto gone = [&form](const QPointer<Form>& f) { return f.isNull() || f == &form; };
    std::erase_if(forms_, gone);
    std::erase_if(order_, gone);
}

void Program::noteFrameMargins(const QMargins& margins, bool maximised)
{
    frameMargins_[maximised ? 1 : 0] = margins;
}

void Program::makeActive(Form& form)
{
    active_ = &form;
    std::erase_if(order_, [&form](const QPointer<Form>& f) { return f.isNull() || f == &form; });
    order_.emplace_back(&form);
    form.activate();
    emit activated(&form);
}

void Program::activateMostRecent()
{
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
        if (Form* form = *it; form && form->shown_ && !form->staysBehind()) {
            raiseWindow(*form);
            makeActive(*form);
            return;
        }
    }
}

void Program::raiseWindow(Form& form)
{
    if (windows_->follow()) {
        // The front form is raised and focused with the other changes.
        windows_->note(form);
        return;
    }
    raiseNow(form);
}

void Program::raiseNow(Form& form)
{
    form.raise();
    // Qt on X11 holds back the activation of a window it has not mapped yet
    // until the mapping is done, and then sends it after whatever the
    // program activated meanwhile: the sheet restored in front of the fresh
    // first roll would fall behind it. So a form not on the screen yet is
    // activated once it is, if it is still the active form then.
    if (const QWindow* window = form.windowHandle(); window && !window->isExposed()) {
        awaitingMap_ = &form;
        return;
    }
    askForKeyboard(form);
}

void Program::askForKeyboard(Form& form)
{
    if (!windows_->follow()) {
        form.activateWindow();
        return;
    }
    // Qt's own request waits for the X server to take it; nothing here needs
    // to wait.
    const QWindow* focus = QGuiApplication::focusWindow();
    x11::askForKeyboard(xcb_window_t(form.winId()), lastInputTime_,
                        focus ? xcb_window_t(focus->winId()) : xcb_window_t(XCB_WINDOW_NONE));
}

void Program::keyboardMoved(QWindow* window)
{
    // The window manager gave the keyboard to another of the program's
    // forms than the active one (its own choice after a window is mapped
    // or unmapped): the program asks for it again. A window manager that
    // focuses a window on a click does so before it lets the click through,
    // and taking the keyboard back under the player's hand would cancel the
    // click; so the move is looked at once the input that came with it has
    // been handled (the click makes its form active), and a form the
    // pointer is on, outside the active one, keeps it.
    QMetaObject::invokeMethod(
        this, [this, moved = QPointer<QWindow>(window)] { keyboardMovedAway(moved); },
        Qt::QueuedConnection);
}

void Program::keyboardMovedAway(QWindow* window)
{
    if (ended_ || !active_ || !window || window != QGuiApplication::focusWindow() ||
        window == active_->windowHandle())
        return;
    const auto other = std::find_if(forms_.begin(), forms_.end(), [window](const auto& f) {
        return f && f->windowHandle() == window;
    });
    if (other == forms_.end() || !(*other)->shown_ || !active_->windowHandle() ||
        !active_->windowHandle()->isExposed())
        return;
    const QPoint pointer = QCursor::pos();
    if ((*other)->frameGeometry().contains(pointer) && !active_->frameGeometry().contains(pointer))
        return; // clicked: the click is on its way
    askForKeyboard(*active_);
}

void Program::showBehind(Form& form)
{
    form.showWindow();
    form.lower();
}

void Program::exposed(QObject* watched)
{
    if (auto* window = qobject_cast<QWindow*>(watched))
        windows_->exposed(window);
    if (!frontOnScreen_) {
        const auto front = std::find_if(forms_.begin(), forms_.end(), [watched](const auto& f) {
            return f && !f->staysBehind() && f->windowHandle() == watched &&
                   f->windowHandle()->isExposed();
        });
        frontOnScreen_ = front != forms_.end();
        if (frontOnScreen_ && behindAwaitingFront_) {
            // After the front form has drawn its first frame.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (Form* behind = behindAwaitingFront_; behind && !ended_)
                        showBehind(*behind);
                    behindAwaitingFront_ = nullptr;
                },
                Qt::QueuedConnection);
        }
    }
    Form* form = awaitingMap_;
    if (!form || watched != form->windowHandle() || !form->windowHandle()->isExposed())
        return;
    awaitingMap_ = nullptr;
    if (!ended_ && form == active_)
        askForKeyboard(*form);
}

void Program::setMessageTitle(const QString& title)
{
    messageTitle_ = title;
}

QString Program::messageTitle() const
{
    return messageTitle_.isNull() ? QGuiApplication::applicationDisplayName() : messageTitle_;
}

void Program::messageBox(const QString& text)
{
    if (ended_)
        return;
    QMessageBox box(QMessageBox::NoIcon, messageTitle(), text, QMessageBox::Ok, active_.data());
    box.setObjectName(QStringLiteral("messageBox"));
    // Screen readers announce the box by its title and read its text from
    // the box's label; the same text as its description would be read twice.
    box.setAccessibleName(box.windowTitle());
    // Some styles put a theme glyph on the OK button; the box shows none.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    // The box stands over the windows as the program left them.
    windows_->apply();
    box.exec();
    // Back on the form that was active; the window system may have moved
    // its focus elsewhere meanwhile. The box's event loop may have ended
    // the program.
    // cppcheck-suppress knownConditionTrueFalse
    if (!ended_ && active_)
        raiseWindow(*active_);
}

void Program::end()
{
    if (ended_)
        return;
    ended_ = true;
    active_ = nullptr;
    windows_->drop();
    for (const QPointer<Form>& form : forms_) {
        if (form) {
            form->shown_ = false;
            form->hideWindow();
        }
    }
    const auto modal = QApplication::activeModalWidget();
    if (modal)
        modal->hide();
    emit programEnded();
    QCoreApplication::exit(0);
}

void Program::stateChangeSeen(QObject* watched)
{
    // Only the active form matters: nothing else is left to bring the game
    // back once it is minimised. Restored once the state change is done.
    if (ended_ || !active_ || watched != active_.data() ||
        !(active_->windowState() & Qt::WindowMinimized))
        return;
    QMetaObject::invokeMethod(
        this, [this] { bringBackActive(); }, Qt::QueuedConnection);
}

void Program::bringBackActive()
{
    if (ended_ || !active_)
        return;
    if (active_->windowState() & Qt::WindowMinimized)
        active_->setWindowState(active_->windowState() & ~Qt::WindowMinimized);
    raiseWindow(*active_);
}

Form* Program::formOf(QObject* object) const
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    auto* form = qobject_cast<Form*>(widget->window());
    if (!form || std::find(forms_.begin(), forms_.end(), form) == forms_.end())
        return nullptr;
    return form;
}

bool Program::isForHiddenForm(QObject* watched) const
{
    // A click or key still queued for a form that has been hidden since
    // (the second of two quick clicks on a button whose first click hid its
    // screen) reaches nothing: a hidden window takes no input.
    const Form* form = formOf(watched);
    return form && !form->shown_;
}

bool Program::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        lastInputTime_ = uint32_t(static_cast<const QInputEvent*>(event)->timestamp());
        break;
    default:
        break;
    }
    switch (event->type()) {
    case QEvent::Expose:
        exposed(watched);
        return windows_->holdsDrawing(watched);
    case QEvent::WindowStateChange:
        stateChangeSeen(watched);
        return false;
    case QEvent::UpdateRequest:
        return windows_->holdsDrawing(watched);
    case QEvent::Resize:
    case QEvent::Move:
        // The window system reports a window's new size or place to its
        // QWindow.
        if (auto* window = qobject_cast<QWindow*>(watched)) {
            for (const QPointer<Form>& form : forms_) {
                if (form && form->windowHandle() == window) {
                    windows_->resized(*form);
                    // Unless its window is still to change with others.
                    if (!windows_->holdsDrawing(form))
                        form->windowMoved();
                }
            }
        }
        return false;
    case QEvent::KeyPress:
        return isForHiddenForm(watched) || keyPress(watched, event);
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
        return isForHiddenForm(watched);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
        if (isForHiddenForm(watched))
            return true;
        mousePress(watched);
        return false;
    default:
        return false;
    }
}

namespace {

// Keys that type a character: printable text, Enter, Backspace, Escape.
bool typesCharacter(const QKeyEvent& key)
{
    const QString text = key.text();
    if (text.isEmpty())
        return false;
    const QChar c = text.front();
    return (c.isPrint() && c.unicode() != 0x7f) || c == u'\r' || c == u'\n' || c == u'\b' ||
           c.unicode() == 0x1b;
}

} // namespace

bool Program::keyPress(QObject* watched, QEvent* event)
{
    if (ended_)
        return true;
    Form* form = formOf(watched);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (!form || form != active_ || !form->shown_)
        return false;
    if (!typesCharacter(key))
        return form->keyDown(key.key());
    if (form->keyPress(key.text().front()))
        return true;
    return pressFocusedButton(*form, key);
}

bool Program::pressFocusedButton(Form& form, const QKeyEvent& key)
{
    // Enter presses the push button that has the keyboard, as Space does:
    // the forms are windows, not dialogs, so Qt leaves Enter to the form. A
    // check box keeps its tick: Enter is not how a box is ticked.
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
        return false;
    auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
    if (!button || button->window() != &form || !button->isEnabled())
        return false;
    button->click();
    return true;
}

void Program::mousePress(QObject* watched)
{
    if (ended_)
        return;
    Form* form = formOf(watched);
    if (!form || !form->shown_ || form == active_)
        return;
    if (form->staysBehind()) {
        // The backdrop never comes forward; the active form keeps the keys,
        // and comes back if it was minimised.
        form->lower();
        bringBackActive();
        return;
    }
    raiseWindow(*form);
    makeActive(*form);
}

} // namespace tk
