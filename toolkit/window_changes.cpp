// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "toolkit/window_changes.h"

#include "toolkit/form.h"
#include "toolkit/program.h"
#include "toolkit/x11_connection.h"

#include <QGuiApplication>
#include <QRegion>
#include <QScopedValueRollback>
#include <QWindow>

#include <algorithm>

namespace tk {

namespace {

// How long what waits for a form to reach the screen waits at most: a
// window manager that never maps it must not leave the old form up.
constexpr int patienceMs = 500;
// Pictures stay the windows' backgrounds this long after a change.
constexpr int settleMs = 300;

bool contains(const std::vector<QPointer<Form>>& forms, const Form* form)
{
    return std::find(forms.begin(), forms.end(), form) != forms.end();
}

void addOnce(std::vector<QPointer<Form>>& forms, Form& form)
{
    if (!contains(forms, &form))
        forms.emplace_back(&form);
}

} // namespace

WindowChanges::WindowChanges(Program& program)
    : program_(program)
    , follow_(QGuiApplication::platformName() == QLatin1String("xcb"))
{
    patience_.setSingleShot(true);
    patience_.setInterval(patienceMs);
    connect(&patience_, &QTimer::timeout, this, [this] {
        const QScopedValueRollback<bool> loop(atEventLoop_, true);
        finishWhenOnScreen();
    });
    settled_.setSingleShot(true);
    settled_.setInterval(settleMs);
    connect(&settled_, &QTimer::timeout, this, [this] { takeBackPictures(); });
}

WindowChanges::~WindowChanges() = default;

void WindowChanges::note(Form& form)
{
    if (!follow_)
        return;
    addOnce(noted_, form);
    schedule();
}

void WindowChanges::noteState(Form& form)
{
    if (!follow_)
        return;
    addOnce(stateNoted_, form);
    note(form);
}

void WindowChanges::dispose(std::unique_ptr<Form> form)
{
    note(*form);
    disposed_.push_back(std::move(form));
}

void WindowChanges::schedule()
{
    if (scheduled_)
        return;
    scheduled_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            const QScopedValueRollback<bool> loop(atEventLoop_, true);
            if (scheduled_)
                apply();
        },
        Qt::QueuedConnection);
}

void WindowChanges::drop()
{
    scheduled_ = false;
    noted_.clear();
    stateNoted_.clear();
    changes_.clear();
    patience_.stop();
    takeBackPictures();
}

void WindowChanges::apply()
{
    scheduled_ = false;
    if (!follow_ || program_.ended())
        return;
    if (behindNotOnScreen()) {
        // Applied once it is: see exposed().
        waitingForBehind_ = true;
        return;
    }
    Change change;
    change.age.start();
    change.disposed = std::exchange(disposed_, {});
    std::vector<Form*> appearing, resizing;
    for (const QPointer<Form>& form : noted_) {
        if (!form || form->staysBehind())
            continue; // the Program shows the backdrop itself
        if (form->shown_ && !form->isVisible()) {
            appearing.push_back(form);
        } else if (!form->shown_ && form->isVisible()) {
            addOnce(change.toHide, *form);
            hold(*form);
        } else if (form->shown_ && contains(stateNoted_, form)) {
            resizing.push_back(form);
        }
    }
    const bool going = !change.toHide.empty();
    Form* front = program_.activeForm();
    const bool raiseFront = front && front->shown_ && front->isVisible() && contains(noted_, front);
    noted_.clear();
    stateNoted_.clear();

    // What the change uncovers shows as it is, at once: the parts of the
    // forms that stay under the forms that go or change size, and of the
    // front form under the others when it comes in front.
    if (going || !resizing.empty()) {
        QRegion uncovered;
        for (const QPointer<Form>& form : change.toHide)
            uncovered |= form->frameGeometry();
        for (Form* form : resizing)
            uncovered |= form->frameGeometry();
        for (const QPointer<Form>& form : program_.forms_) {
            if (form && form->shown_ && form->isVisible() && !form->isFlat() &&
                std::find(resizing.begin(), resizing.end(), form) == resizing.end())
                give(*form, uncovered);
        }
    } else if (raiseFront) {
        QRegion covered;
        for (const QPointer<Form>& form : program_.forms_) {
            if (form && form != front && form->isVisible() && !form->isFlat())
                covered |= form->frameGeometry();
        }
        give(*front, covered);
    }
    for (Form* form : resizing) {
        // A form that changes size shows its picture the moment it has:
        // the server forgets the old pixels and shows the background.
        give(*form);
        WindowPictures::forgetOnResize(*form, true);
        hold(*form);
        addOnce(change.toResize, *form);
    }
    // A window manager that keeps no window below the others puts each new
    // window in front: the active form then comes back in front of them.
    if (front && front->shown_ && front->isVisible() &&
        std::any_of(appearing.begin(), appearing.end(), [front](Form* f) { return f != front; }) &&
        !x11::windowManagerSupports(x11::Atom::NetWmStateBelow))
        change.remapFront = front;
    mapAppearing(appearing, change);
    if (front && front->shown_) {
        if (const auto below = std::find(belowLayer_.begin(), belowLayer_.end(), front);
            below != belowLayer_.end()) {
            belowLayer_.erase(below);
            x11::leaveBelow(xcb_window_t(front->winId()));
        }
        program_.raiseNow(*front);
    }
    changes_.push_back(std::move(change));
    finishWhenOnScreen();
    settled_.start();
}

void WindowChanges::hold(Form& form)
{
    // What the handler changed in it would show before the change itself:
    // its request to draw is kept back (holdsDrawing()) until it is
    // released.
    addOnce(held_, form);
}

bool WindowChanges::holdsDrawing(const QObject* formOrWindow) const
{
    return std::any_of(held_.begin(), held_.end(), [formOrWindow](const QPointer<Form>& form) {
        return form && (form == formOrWindow || form->windowHandle() == formOrWindow);
    });
}

void WindowChanges::release(Form& form)
{
    const auto found = std::find(held_.begin(), held_.end(), &form);
    if (found == held_.end())
        return;
    held_.erase(found);
    // Qt asks once and waits for the answer: ask again for it.
    QCoreApplication::postEvent(&form, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

void WindowChanges::resized(Form& form)
{
    const bool stillToResize =
        std::any_of(changes_.begin(), changes_.end(),
                    [&form](const Change& c) { return contains(c.toResize, &form); });
    if (!stillToResize && contains(held_, &form) && form.shown_ && form.hasStateSize())
        release(form);
}

void WindowChanges::give(Form& form)
{
    if (pictures_.give(form, form.pictureSize(), form.drawnArea()))
        addOnce(pictured_, form);
}

void WindowChanges::give(Form& form, const QRegion& uncovered)
{
    // Only what will show needs drawing: the form's controls where the
    // change uncovers it, on the screen.
    const QRect drawn =
        uncovered.translated(-form.geometry().topLeft()).boundingRect() & form.drawnArea();
    if (pictures_.give(form, form.pictureSize(), drawn))
        addOnce(pictured_, form);
}

void WindowChanges::mapAppearing(std::vector<Form*>& appearing, Change& change)
{
    // Least recently active first: each new window goes in front of the
    // ones before it, the active form last of all.
    const auto& order = program_.order_;
    const auto rank = [&order](const Form* form) {
        return std::find(order.begin(), order.end(), form) - order.begin();
    };
    std::stable_sort(appearing.begin(), appearing.end(),
                     [&rank](const Form* a, const Form* b) { return rank(a) < rank(b); });
    const Form* front = program_.activeForm();
    // The first form on the screen has nothing of the program's behind it,
    // and is drawn there first: Qt draws some glyphs of a face and size a
    // little differently the first time it draws them, and the first screen
    // looks as it always has.
    const bool firstOnScreen =
        std::none_of(program_.forms_.begin(), program_.forms_.end(),
                     [](const QPointer<Form>& f) { return f && f->isVisible() && !f->isFlat(); });
    for (Form* form : appearing) {
        form->applyState();
        if (!form->isFlat() && !firstOnScreen)
            give(*form);
        form->giveNormalPlaceToRestore();
        // A form that appears behind the active one does not take the
        // keyboard, and stays below the others until it comes in front:
        // window managers put a new window on top, or below the focused
        // one, each its own way.
        const bool behind = form != front;
        const bool below = behind && x11::windowManagerSupports(x11::Atom::NetWmStateBelow);
        // Qt keeps what a window's state already says when it maps it; a
        // window mapped below once could keep that state.
        if (below || contains(mappedBelow_, form))
            x11::startBelow(xcb_window_t(form->winId()), below);
        std::erase(belowLayer_, form);
        if (below) {
            belowLayer_.emplace_back(form);
            addOnce(mappedBelow_, *form);
        }
        // Qt's own property for Qt::WA_ShowWithoutActivating, which QWidget
        // hands to the window only when it creates it.
        form->winId();
        form->windowHandle()->setProperty("_q_showWithoutActivating", behind);
        form->mapWindow();
        addOnce(change.awaited, *form);
    }
}

bool WindowChanges::behindNotOnScreen() const
{
    // A window manager that keeps no window below the others stacks them
    // in the order they reach the screen (a Wayland desktop's, in the order
    // their first picture reaches it): the form behind goes first, and the
    // others follow once it is there.
    return std::any_of(program_.forms_.begin(), program_.forms_.end(),
                       [](const QPointer<Form>& form) {
                           return form && form->staysBehind() && form->shown_ &&
                                  form->isVisible() && form->windowHandle() &&
                                  !form->windowHandle()->isExposed();
                       }) &&
           !x11::windowManagerSupports(x11::Atom::NetWmStateBelow);
}

void WindowChanges::exposed(const QWindow* window)
{
    if (waitingForBehind_ && window->isExposed()) {
        waitingForBehind_ = false;
        schedule();
    }
    bool finished = false;
    for (Change& change : changes_) {
        std::erase_if(change.awaited, [window](const QPointer<Form>& form) {
            return !form || (form->windowHandle() == window && window->isExposed());
        });
        finished = finished || change.awaited.empty();
    }
    // Once the expose at hand has been handled.
    if (finished)
        QMetaObject::invokeMethod(
            this,
            [this] {
                const QScopedValueRollback<bool> loop(atEventLoop_, true);
                finishWhenOnScreen();
            },
            Qt::QueuedConnection);
}

void WindowChanges::finishWhenOnScreen()
{
    std::vector<Change> ready;
    for (auto change = changes_.begin(); change != changes_.end();) {
        std::erase_if(change->awaited, [](const QPointer<Form>& form) {
            return !form || !form->shown_ ||
                   (form->windowHandle() && form->windowHandle()->isExposed());
        });
        if (change->awaited.empty() || change->age.hasExpired(patienceMs)) {
            ready.push_back(std::move(*change));
            change = changes_.erase(change);
        } else {
            ++change;
        }
    }
    if (changes_.empty())
        patience_.stop();
    else if (!patience_.isActive())
        patience_.start();
    for (Change& change : ready)
        finish(change);
}

void WindowChanges::finish(Change& change)
{
    if (program_.ended())
        return;
    if (Form* front = change.remapFront;
        front && front == program_.activeForm() && front->shown_ && front->isVisible()) {
        // Its state first, while it is mapped: a window manager takes a
        // state change of a mapped window as asked, and may keep the old
        // state of a window mapped again.
        std::erase(change.toResize, front);
        front->applyState();
        front->hideWindow();
        give(*front);
        front->mapWindow();
        program_.raiseNow(*front);
    }
    for (const QPointer<Form>& form : change.toResize) {
        // Released once its window has its new size (resized()).
        if (form && form->shown_ && form->isVisible())
            form->applyState();
    }
    for (const QPointer<Form>& form : change.toHide) {
        if (form && !form->shown_ && form->isVisible())
            form->hideWindow();
        if (form)
            release(*form);
    }
    for (const std::unique_ptr<Form>& form : change.disposed)
        form->hideWindow();
    if (atEventLoop_) {
        change.disposed.clear();
    } else if (!change.disposed.empty()) {
        // Destroyed once control is back in the event loop: apply() may run
        // inside a handler of the form itself.
        auto gone =
            std::make_shared<std::vector<std::unique_ptr<Form>>>(std::move(change.disposed));
        QMetaObject::invokeMethod(
            this, [gone] { gone->clear(); }, Qt::QueuedConnection);
    }
}

void WindowChanges::takeBackPictures()
{
    for (const QPointer<Form>& form : std::vector<QPointer<Form>>(held_)) {
        if (form)
            release(*form);
    }
    held_.clear();
    for (const QPointer<Form>& form : std::exchange(pictured_, {})) {
        if (!form)
            continue;
        WindowPictures::takeBack(*form);
        WindowPictures::forgetOnResize(*form, false);
    }
}

} // namespace tk
