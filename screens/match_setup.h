// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The setup of a match: two to six seats, each a person with a name or the
// computer at a level (its measured average beside its name), the option
// to play on the same dice for everyone, and Start. The seats chosen last
// are offered again: they are kept in a small settings file of the game's
// own, not in the store of games, since they are a preference of this
// window and the window must open whether or not the store can.
#pragma once

#include "core/match.h"
#include "toolkit/form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace screens {

class Forms;

// What a seat's choice offers, in the order of its list.
enum class SeatChoice { Nobody, Person, Beginner, Casual, Strong, BestPlay };

class MatchSetupWindow : public tk::Form {
    Q_OBJECT
public:
    explicit MatchSetupWindow(Forms& forms);

    // The match as the window now sets it up (the seed not yet drawn).
    pentaro::MatchDefinition definition() const;
    // What the window says is wrong with it; empty when it can start.
    QString problem() const;

    // The file the seats are kept in: the forms' settings path, or the
    // user's settings folder.
    QString settingsFile() const;

protected:
    void load() override;
    bool keyPress(QChar key) override;
    void closeBox() override;

private:
    void buildSeatRows();
    void seatChosen(int seat);
    void start();
    void remember() const;
    void recall();

    Forms& forms_;
    std::array<QLabel*, pentaro::maxSeats> seatLabels_{};
    std::array<QComboBox*, pentaro::maxSeats> choices_{};
    std::array<QLineEdit*, pentaro::maxSeats> names_{};
    QCheckBox* sameDice = nullptr;
    QPushButton* startButton = nullptr;
    QPushButton* cancel = nullptr;
};

// The text the seat's list shows for each choice ("Computer: Casual
// (averages 218)").
QString seatChoiceText(SeatChoice choice);
// A computer level's name in the player's language ("Best play").
QString levelName(pentaro::ComputerLevel level);

} // namespace screens
