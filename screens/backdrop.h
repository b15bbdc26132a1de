// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The navy backdrop that fills the display behind every other screen for
// the whole run.
#pragma once

#include "toolkit/form.h"

namespace screens {

class Forms;

class Backdrop : public tk::Form {
    Q_OBJECT
public:
    explicit Backdrop(Forms& forms);

protected:
    void closeBox() override;
};

} // namespace screens
