// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "screens/standings_window.h"

#include "screens/forms.h"
#include "screens/match_play.h"
#include "toolkit/accessibility.h"

#include <QLocale>

namespace screens {

namespace {

using tk::Colour;

const tk::FormDesign design{
    .name = "standings",
    .caption = QStringLiteral(QT_TRANSLATE_NOOP("Captions", "Standings")),
    .border = tk::Border::FixedDialog,
    .normal = {2160, 1440, 6480, 4200},
    .background = Colour::windowBackground(),
};

// Row n has its top at 240 + n * 480, so six rows start at 240 to 2640. The last Review button
// ends at 2640 + 372 = 3012, clear of the winner line at 3180; a larger step or more seats would
// run into it.
constexpr int firstRowTop = 240, rowStep = 480;
// The top of 0 here and in reviewAt is a placeholder that inRow() replaces.
constexpr tk::TwipsRect rowAt{240, 0, 4560, 315};
constexpr tk::TwipsRect reviewAt{4920, 0, 1332, 372};
const tk::LabelSpec winnerSpec{.name = "winner",
                               .caption = {},
                               .at = {240, 3180, 4560, 372},
                               .font = {"MS Sans Serif", 9.75},
                               .wraps = true};
const tk::ButtonSpec closeSpec{
    "close", QStringLiteral(QT_TRANSLATE_NOOP("Captions", "&Close")), {4920, 3600, 1332, 492}};

// Takes the rectangle by value, so the shared constants stay as they are. Row 2 gets the top 240 +
// 2 * 480 = 1200.
tk::TwipsRect inRow(tk::TwipsRect at, int row)
{
    at.top = firstRowTop + row * rowStep;
    return at;
}

} // namespace

// Makes the controls for the largest match once. refresh() then only fills, shows or hides them,
// so a match of any size uses the same widgets.
StandingsWindow::StandingsWindow(Forms& forms)
    : tk::Form(forms.program, design)
    , forms_(forms)
{
    // Chains the tab order down the Review buttons and on to Close; the first row has nothing
    // before it to follow.
    QWidget* previous = nullptr;
    for (int row = 0; row < pentaro::maxSeats; ++row) {
        rows_[row] =
            tk::makeLabel(client(), {.name = "row", .caption = {}, .at = inRow(rowAt, row)});
        // The spec names every row alike, so the number is what tells the widgets apart.
        rows_[row]->setObjectName(QStringLiteral("row%1").arg(row + 1));
        reviews_[row] = tk::makeButton(client(), {"review", {}, inRow(reviewAt, row)});
        // Each row's Review has the row's number as its access key.
        //: %1 the row's number, 1 to 6, the access key
        reviews_[row]->setText(tr("Review &%1").arg(row + 1));
        reviews_[row]->setObjectName(QStringLiteral("review%1").arg(row + 1));
        if (previous)
            setTabOrder(previous, reviews_[row]);
        previous = reviews_[row];
        // Captures the row and not a seat: the ranking moves seats between rows, so the seat is
        // looked up at the moment of the click.
        on(reviews_[row], &QPushButton::clicked, [this, row] {
            if (forms_.match)
                forms_.match->review(seatOfRow_.at(std::size_t(row)));
        });
    }
    winner = tk::makeLabel(client(), winnerSpec);
    closeButton = tk::makeButton(client(), closeSpec);
    setTabOrder(previous, closeButton);
    on(closeButton, &QPushButton::clicked, [this] { hide(); });
}

void StandingsWindow::refresh()
{
    const MatchPlay* play = forms_.match.get();
    // Without a match the standings are empty. The loop below relies on that ranking no one, as it
    // uses play for every row in use.
    const pentaro::Standings standings = play ? play->match().standings() : pentaro::Standings{};
    const std::vector<pentaro::Standing> ranked = standings.ranked();
    // Line n must describe ranked[n]: text, seat and button are paired by position alone.
    const QStringList lines = play ? play->standingsLines() : QStringList();
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        // With three seats ranked, rows 0 to 2 show and the rest hide. A hidden row keeps its old
        // seat number, which its hidden button cannot send.
        const bool used = row < ranked.size();
        rows_[row]->setVisible(used);
        reviews_[row]->setVisible(used);
        if (!used)
            continue;
        seatOfRow_[row] = ranked[row].seat;
        tk::setSpokenName(rows_[row], lines.at(qsizetype(row)));
        rows_[row]->setText(lines.at(qsizetype(row)));
        // A seat's game is reviewed once the match is over.
        reviews_[row]->setEnabled(standings.over);
        // The button shows only the row's number, so its spoken name says whose game it opens.
        reviews_[row]->setAccessibleName(
            tr("Review %1's game").arg(play->seatName(ranked[row].seat)));
    }
    QStringList winners;
    for (const int leader : standings.leaders)
        winners << (play ? play->seatName(leader) : QString());
    // One leader won and several share the win, joined as the locale writes a list. Until the
    // match is over the leaders are gathered but not named.
    const QString text = !standings.over ? tr("The match is under way.")
                         : winners.size() == 1
                             ? tr("%1 won the match.").arg(winners.front())
                             : tr("%1 share the win.").arg(QLocale().createSeparatedList(winners));
    winner->setText(text);
    tk::setSpokenName(winner, text);
}

// Drops the earlier connection before making one, so that opening the window again neither
// refreshes twice per play nor goes on following a replaced match.
void StandingsWindow::activate()
{
    QObject::disconnect(watching_);
    if (forms_.match)
        watching_ = connect(forms_.match.get(), &MatchPlay::played, this, [this] { refresh(); });
    refresh();
    // Close can be used at any time, while the Review buttons may be hidden or disabled.
    closeButton->setFocus();
}

bool StandingsWindow::keyPress(QChar key)
{
    // Escape closes the window, whichever control has the keyboard.
    if (key != QChar(0x1b))
        return false;
    hide();
    return true;
}

// Hides, as Close and Escape do, so the rows and the connection to the match outlast the closing.
void StandingsWindow::closeBox()
{
    hide();
}

} // namespace screens
