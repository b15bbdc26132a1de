// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "toolkit/form.h"

#include "toolkit/program.h"
#include "toolkit/window_fill.h"
#include "toolkit/x11_connection.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace tk {

namespace {

Qt::WindowFlags flagsFor(Border border, bool staysBehind)
{
    Qt::WindowFlags flags =
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    // No form offers a minimise button: a minimised form would leave the
    // player only the backdrop. (The Program brings the active form back
    // should a window manager minimise one anyway.)
    if (border == Border::Sizable)
        flags |= Qt::WindowMaximizeButtonHint;
    if (staysBehind)
        flags |= Qt::WindowStaysOnBottomHint | Qt::WindowDoesNotAcceptFocus;
    return flags;
}

// The rectangle cut to the room's size, then moved up and left as far as
// it takes to lie within it.
QRect fittedInto(QRect rect, const QRect& room)
{
    rect.setSize(rect.size().boundedTo(room.size()));
    rect.moveRight(std::min(rect.right(), room.right()));
    rect.moveBottom(std::min(rect.bottom(), room.bottom()));
    rect.moveLeft(std::max(rect.left(), room.left()));
    rect.moveTop(std::max(rect.top(), room.top()));
    return rect;
}

QScreen* screenOf(const QWidget* widget)
{
    QScreen* screen = widget->screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

Form::Form(Program& program, const FormDesign& design)
    : program_(program)
    , design_(design)
    , state_(design.state)
    , filledByWindowSystem_(design.flat && windowSystemFills())
    , client_(new QWidget(this))
{
    setObjectName(QString::fromLatin1(design.name));
    const QString caption = translated(design.caption);
    setAccessibleName(!design.spokenName.isEmpty() ? translated(design.spokenName)
                      : !caption.isEmpty()         ? caption
                                                   : QGuiApplication::applicationDisplayName());
    // An empty title would make the window system show the program's name.
    setWindowTitle(caption.isEmpty() ? QStringLiteral(" ") : caption);
    setWindowFlags(flagsFor(design.border, design.staysBehind));
    setFont(formFont.toFont());

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, design.background.resolve(palette));
    setPalette(palette);
    if (filledByWindowSystem_) {
        // Painted on the screen, that is not at all: no backing store.
        setAttribute(Qt::WA_PaintOnScreen);
        setAttribute(Qt::WA_NoSystemBackground);
    } else {
        setAutoFillBackground(true);
    }

    client_->setObjectName(objectName() + QStringLiteral("Client"));
    // Controls beyond the normal size are seen once the form is maximised:
    // the client area grows with the window and nothing is laid out again.
    client_->resize(design.normal.size());
}

QMenuBar* Form::menuBar()
{
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        placeChildren();
    }
    return menuBar_;
}

QWidget* Form::menuWidget() const
{
    return menuBar_;
}

void Form::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeChildren();
}

void Form::placeChildren()
{
    const int menuHeight = menuBar_ ? menuBar_->sizeHint().height() : 0;
    if (menuBar_)
        menuBar_->setGeometry(0, 0, width(), menuHeight);
    client_->setGeometry(0, menuHeight, width(), std::max(0, height() - menuHeight));
}

Form::~Form()
{
    program_.formDestroyed(*this);
}

void Form::setVisible(bool visible)
{
    if (visible)
        program_.showForm(*this);
    else
        program_.hideForm(*this);
}

void Form::setState(WindowState state)
{
    placesTakenBack_ = 0;
    // A form whose state the program sets may be at its normal size later,
    // whatever it is now.
    mayBeNormal_ = true;
    state_ = state;
    program_.stateChanged(*this);
}

bool Form::isActiveForm() const
{
    return program_.activeForm() == this;
}

bool Form::handlerMayRun() const
{
    return !program_.ended();
}

QPaintEngine* Form::paintEngine() const
{
    return filledByWindowSystem_ ? nullptr : QWidget::paintEngine();
}

bool Form::event(QEvent* event)
{
    // The window system has filled the window already.
    if (filledByWindowSystem_ && event->type() == QEvent::Paint)
        return true;
    return QWidget::event(event);
}

void Form::closeEvent(QCloseEvent* event)
{
    // The program decides what the close box does; the window itself
    // never closes.
    event->ignore();
    if (handlerMayRun())
        closeBox();
}

void Form::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // A window manager frames the window after it is first shown. The frame
    // is the same for every form in the same state afterwards, and asking
    // for it costs round trips to the X server on every move, so a form asks
    // until it has seen its frame in each state. A form then keeps its frame
    // on the screen: a maximised one shrinks where the window manager does
    // not size maximised windows itself, a sizable one is fitted again.
    QWindow* window = windowHandle();
    const bool maximised = windowState() & Qt::WindowMaximized;
    if (!window || !isVisible() || frameSeen_[maximised])
        return;
    const QMargins margins = window->frameMargins();
    if (margins.isNull())
        return; // not framed, or not yet
    frameSeen_[maximised] = true;
    if (margins == program_.frameMargins(maximised))
        return;
    program_.noteFrameMargins(margins, maximised);
    if (state_ == WindowState::Maximised ? !windowManagerMaximises()
                                         : design_.border == Border::Sizable)
        applyState();
}

void Form::applySizePolicy(const QSize& size)
{
    // A maximised form stays resizable in its hints, or a window manager
    // would refuse to maximise it.
    if (design_.border == Border::Sizable || state_ == WindowState::Maximised) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(size);
    }
}

bool Form::windowManagerMaximises()
{
    return x11::windowManagerSupports(x11::Atom::NetWmStateMaximizedVert);
}

void Form::applyState()
{
    const QScreen* screen = screenOf(this);
    const Qt::WindowStates others = windowState() & ~Qt::WindowMaximized;
    if (state_ == WindowState::Maximised) {
        applySizePolicy({});
        // Asked of the window manager, and set here too where none sizes a
        // maximised window: on a bare X server, or one that ignores the
        // request. Set while the window is hidden, the size is the one the
        // window manager will give it, so that the window is drawn at its
        // size before it is mapped; set on a window the window manager has
        // maximised, it would undo that (Qt's X11 platform drops the
        // maximised state with every change of geometry).
        if (!isVisible() || !windowManagerMaximises())
            setGeometryOnce(
                screen->availableGeometry().marginsRemoved(program_.frameMargins(true)));
        setWindowStateOnce(others | Qt::WindowMaximized);
        return;
    }
    const QRect target = normalPlace();
    mayBeNormal_ = true;
    setWindowStateOnce(others);
    applySizePolicy(target.size());
    setGeometryOnce(target);
}

QRect Form::normalPlace() const
{
    const QScreen* screen = screenOf(this);
    const int menuHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    const QRect place(screen->geometry().topLeft() + design_.normal.topLeft(),
                      design_.normal.size() + QSize(0, menuHeight));
    // A window the player can resize opens no larger than the screen has
    // room for, its frame included; the designed fixed forms all fit.
    if (design_.border == Border::Sizable)
        return fittedInto(place,
                          screen->availableGeometry().marginsRemoved(program_.frameMargins(false)));
    return place;
}

bool Form::hasStateSize() const
{
    if (state_ == WindowState::Maximised)
        return windowState() & Qt::WindowMaximized;
    // The window's size as the window system reports it: the widget takes
    // the size it asks for at once.
    const QWindow* window = windowHandle();
    return window && window->size() == normalPlace().size();
}

bool Form::hasNormalPlace() const
{
    const QWindow* window = windowHandle();
    return window && window->geometry() == normalPlace();
}

void Form::windowMoved()
{
    // Weston's window manager, finishing a maximise asked of it a moment
    // before, can give a form back its maximised size after the form went
    // back to its normal size, against the form's fixed-size hints; and
    // openbox, restoring a maximised window as it is moved, can leave it
    // where a move of the moment before put it. A few times at most,
    // should a window manager insist.
    constexpr int mostPlacesTakenBack = 3;
    if (design_.border == Border::Sizable || state_ != WindowState::Normal || !shown_ ||
        !isVisible() || hasNormalPlace() || placesTakenBack_ >= mostPlacesTakenBack)
        return;
    ++placesTakenBack_;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (shown_ && isVisible() && state_ == WindowState::Normal && !hasNormalPlace())
                applyState();
        },
        Qt::QueuedConnection);
}

void Form::giveNormalPlaceToRestore()
{
    if (state_ != WindowState::Maximised || !mayBeNormal_ || isVisible() ||
        !windowManagerMaximises())
        return;
    const Qt::WindowStates states = windowState();
    setGeometryOnce(normalPlace());
    setWindowStateOnce(states);
}

// Asking the window system again for what the window already has costs a
// round of window-manager traffic, and on X11 races a pending unmap.
void Form::setWindowStateOnce(Qt::WindowStates states)
{
    if (windowState() != states)
        QWidget::setWindowState(states);
}

void Form::setGeometryOnce(const QRect& rect)
{
    if (geometry() != rect)
        setGeometry(rect);
}

void Form::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A fixed form that the window manager restored goes back to the state
    // the game gave it.
    if (event->type() == QEvent::WindowStateChange && design_.border != Border::Sizable &&
        state_ == WindowState::Maximised && !(windowState() & Qt::WindowMaximized)) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (isVisible() && shown_ && state_ == WindowState::Maximised)
                    applyState();
            },
            Qt::QueuedConnection);
    }
}

QSize Form::pictureSize() const
{
    // A maximised window takes the size the window manager gives it, within
    // the screen's available area.
    if (state_ == WindowState::Maximised)
        return screenOf(this)->availableGeometry().size().expandedTo(size());
    return size();
}

QRect Form::drawnArea() const
{
    QRect area = client_->childrenRect().translated(client_->pos());
    if (const QWidget* menu = menuWidget())
        area |= menu->geometry();
    return area;
}

void Form::showWindow()
{
    if (!isVisible())
        applyState();
    mapWindow();
}

void Form::mapWindow()
{
    if (filledByWindowSystem_) {
        winId(); // the native window, to give it its background
        fillWindow(*this, palette().color(QPalette::Window));
    }
    QWidget::setVisible(true);
    // The focus mark shows from the start, not only after the first Tab:
    // the keyboard player must see where the keys go as a form opens.
    // (Showing a window clears the attribute.)
    setAttribute(Qt::WA_KeyboardFocusChange);
}

void Form::hideWindow()
{
    QWidget::setVisible(false);
}

} // namespace tk
