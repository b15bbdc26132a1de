// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// How tests and tools find a form's controls: by their object names, the
// names the forms' design tables give them, never through a form's members.
// The whole-program fixture (program_fixture.h) offers it with the rest;
// the benchmarks that press buttons include it alone.
#pragma once

#include <QString>
#include <QWidget>

namespace pentaro::testing {

// The control of that object name on the form; warns and gives null if the
// form has none.
template <class W = QWidget> W* control(const QWidget& form, const QString& name)
{
    W* widget = form.findChild<W*>(name);
    if (!widget)
        qWarning("no control %s on %s", qPrintable(name), qPrintable(form.objectName()));
    return widget;
}

} // namespace pentaro::testing
