// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "toolkit/accessibility.h"

#include "toolkit/controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace tk {

namespace {

const char* const hiddenProperty = "tkHiddenFromScreenReaders";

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
    if (!widget || widget->isWindow())
        return nullptr;
    if (className == QLatin1String("tk::Shape"))
        return new NamedShape(widget);
    // Any plain container holding a hidden child: the forms' client areas.
    if (className == QLatin1String("QWidget"))
        return new FilteredContainer(widget);
    return nullptr;
}

} // namespace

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

} // namespace tk
