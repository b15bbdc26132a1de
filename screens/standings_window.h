// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The standings of the match on the screens: every seat's total and turns,
// best first, kept up to date as the match goes on; once it is over, the
// winner, and Review beside each seat opens that seat's game in review.
#pragma once

#include "core/match.h"
#include "toolkit/form.h"

#include <QPushButton>

#include <array>

namespace screens {

class Forms;

class StandingsWindow : public tk::Form {
    Q_OBJECT
public:
    explicit StandingsWindow(Forms& forms);

    // Rewrites every row from the match; hides the rows of seats it lacks.
    void refresh();

protected:
    void activate() override;
    bool keyPress(QChar key) override;
    void closeBox() override;

private:
    Forms& forms_;
    std::array<tk::Label*, pentaro::maxSeats> rows_{};
    std::array<QPushButton*, pentaro::maxSeats> reviews_{};
    // The seat each row shows, best first.
    std::array<int, pentaro::maxSeats> seatOfRow_{};
    tk::Label* winner = nullptr;
    QPushButton* closeButton = nullptr;
    QMetaObject::Connection watching_;
};

} // namespace screens
