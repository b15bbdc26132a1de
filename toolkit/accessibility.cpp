// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "toolkit/accessibility.h"

#include "toolkit/controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace tk {

namespace {

const char* const hiddenProperty = "tkHiddenFromScreenReaders";
const char* const focusNewsProperty = "tkFocusNews";
const char* const announcerName = "tkAnnouncer";

// Where a window's announcements show: a notification that paints nothing,
// in the window's top-left pixel, invisible to the mouse.
class Announcer : public QWidget {
public:
    explicit Announcer(QWidget* window)
        : QWidget(window)
    {
        setObjectName(QString::fromLatin1(announcerName));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
    }
};

class AnnouncerFace : public QAccessibleWidget {
public:
    explicit AnnouncerFace(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Notification)
    {
    }
};

// Forgets a control's focus news when the player moves the focus on, or
// when its window goes. The window losing the keyboard for a while (a
// message box, a menu) is no move: the news is told again when the focus
// comes back with the window.
class FocusNewsKeeper : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                return false;
        } else if (event->type() != QEvent::Hide) {
            return false;
        }
        auto* control = static_cast<QWidget*>(watched);
        control->removeEventFilter(this);
        control->setProperty(focusNewsProperty, QVariant());
        control->setAccessibleDescription({});
        return false;
    }
};

FocusNewsKeeper& focusNewsKeeper()
{
    static FocusNewsKeeper keeper;
    return keeper;
}

// A container whose children a screen reader sees, less the hidden ones.
class FilteredContainer : public QAccessibleWidget {
public:
    explicit FilteredContainer(QWidget* widget)
        : QAccessibleWidget(widget)
    {
    }

    int childCount() const override { return int(shownChildren().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = shownChildren();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        return int(shownChildren().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> shownChildren() const
    {
        QList<QWidget*> shown;
        for (QObject* object : this->widget()->children()) {
            auto* widget = qobject_cast<QWidget*>(object);
            if (widget && !widget->isWindow() && !isHiddenFromScreenReaders(widget))
                shown.append(widget);
        }
        return shown;
    }
};

// A shape that stands for something: read as a picture with a name.
class NamedShape : public QAccessibleWidget {
public:
    explicit NamedShape(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Graphic)
    {
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
};

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    // A form is read as a window, as a main window would be, though it is
    // a plain widget.
    if (widget->isWindow())
        return className == QLatin1String("tk::Form")
                   ? new QAccessibleWidget(widget, QAccessible::Window)
                   : nullptr;
    if (className == QLatin1String("tk::Shape"))
        return new NamedShape(widget);
    if (widget->objectName() == QLatin1String(announcerName))
        return new AnnouncerFace(widget);
    // Any plain container holding a hidden child: the forms' client areas.
    if (className == QLatin1String("QWidget"))
        return new FilteredContainer(widget);
    return nullptr;
}

} // namespace

namespace {

double relativeLuminance(const QColor& colour)
{
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& colour, const QColor& background, double ratio)
{
    const bool darkBackground = relativeLuminance(background) < 0.18;
    QColor shade = colour.toRgb();
    // Towards black (or white) a step at a time, keeping the hue.
    for (int step = 0; step < 100 && contrastRatio(shade, background) < ratio; ++step)
        shade = darkBackground ? shade.lighter(105) : shade.darker(105);
    if (contrastRatio(shade, background) < ratio)
        shade = darkBackground ? QColor(Qt::white) : QColor(Qt::black);
    return shade;
}

void installAccessibility()
{
    static bool installed = false;
    if (std::exchange(installed, true))
        return;
    QAccessible::installFactory(factory);
}

void hideFromScreenReaders(QWidget* widget)
{
    widget->setProperty(hiddenProperty, true);
}

bool isHiddenFromScreenReaders(const QWidget* widget)
{
    return widget->property(hiddenProperty).toBool();
}

void setSpokenName(QWidget* widget, const QString& name)
{
    if (widget->accessibleName() == name)
        return;
    // QWidget raises the name-change event itself.
    widget->setAccessibleName(name);
}

void setWindowNews(QWidget* window, const QString& news)
{
    if (window->accessibleDescription() != news)
        window->setAccessibleDescription(news);
}

QString windowNews(const QWidget* window)
{
    return window->accessibleDescription();
}

void focusWithNews(QWidget* control, const QString& news)
{
    if (news.isEmpty()) {
        control->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (control->hasFocus()) {
        announce(control->window(), news);
        return;
    }
    control->setProperty(focusNewsProperty, news);
    control->setAccessibleDescription(news);
    control->removeEventFilter(&focusNewsKeeper());
    control->installEventFilter(&focusNewsKeeper());
    control->setFocus(Qt::OtherFocusReason);
}

QString focusNews(const QWidget* control)
{
    return control->property(focusNewsProperty).toString();
}

void announce(QWidget* window, const QString& news)
{
    window = window->window();
    // A screen reader reads a notification's text when it comes to the
    // event, maybe after the next news is out: each news has a notification
    // of its own, and the one before it stays (hidden) until then.
    const QList<QWidget*> earlier = window->findChildren<QWidget*>(
        QString::fromLatin1(announcerName), Qt::FindDirectChildrenOnly);
    for (qsizetype i = 0; i < earlier.size(); ++i) {
        earlier[i]->hide();
        if (i + 1 < earlier.size())
            earlier[i]->deleteLater();
    }
    if (news.isEmpty())
        return;
    auto* announcer = new Announcer(window);
    announcer->setAccessibleName(news);
    announcer->show();
}

QString spokenLine(const QString& line)
{
    if (!line.endsWith(QStringLiteral("...")))
        return line;
    return line.chopped(3) + u'.';
}

QString lastAnnouncement(const QWidget* window)
{
    for (const QWidget* announcer : window->window()->findChildren<QWidget*>(
             QString::fromLatin1(announcerName), Qt::FindDirectChildrenOnly)) {
        if (!announcer->isHidden())
            return announcer->accessibleName();
    }
    return {};
}

} // namespace tk
