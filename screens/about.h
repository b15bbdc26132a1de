// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The About box: the game's name, credit, version and date.
#pragma once

#include "toolkit/form.h"

#include <QPushButton>

namespace screens {

class Forms;

class AboutBox : public tk::Form {
    Q_OBJECT
public:
    explicit AboutBox(Forms& forms);

protected:
    void closeBox() override;
    // Escape closes the box, as Ok does.
    bool keyPress(QChar key) override;

private:
    QPushButton* Command1 = nullptr; // Ok
};

} // namespace screens
