// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The player of the end-to-end test: plays the game through the X server as
// a player does, with xdotool clicks at the places the screens are laid out
// at (x_layout.h, from each window's place on the screen), typed keys and
// the window manager's own buttons, and waits after every step for what it
// expects the screen to show (x_screen_reader.h).
#pragma once

#include "tests/system/x_layout.h"
#include "tests/system/x_screen_reader.h"
#include "tests/system/x_session.h"

#include <QProcess>

#include <functional>
#include <optional>

namespace pentaro::realx {

// The whole sheet as the test expects it, category by category.
struct Sheet {
    std::array<std::optional<int>, 14> cells;

    int upper() const
    {
        int sum = 0;
        for (int n = 1; n <= 6; ++n)
            sum += cells[static_cast<std::size_t>(n)].value_or(0);
        return sum;
    }
    int bonus() const { return upper() >= 63 ? 35 : 0; }
    int lower() const
    {
        int sum = 0;
        for (int n = 7; n <= 13; ++n)
            sum += cells[static_cast<std::size_t>(n)].value_or(0);
        return sum;
    }
    int grandTotal() const { return upper() + bonus() + lower(); }
    // The texts of the six total rows, top to bottom: empty until the first
    // scoring works them out.
    std::array<QString, 6> totals() const
    {
        if (std::none_of(cells.begin(), cells.end(), [](const auto& c) { return c.has_value(); }))
            return {};
        const QString upperTotal = QString::number(upper() + bonus());
        return {QString::number(upper()),
                bonus() ? QStringLiteral("35") : QString(),
                upperTotal,
                upperTotal,
                QString::number(lower()),
                QString::number(grandTotal())};
    }
};

// Plays the game through the X server. Every step waits for what it expects
// to see, polling the window list and the screen until a deadline; a step
// that fails keeps the first reason (with a screenshot in /tmp) and returns
// false, and so does every step that called it.
class Player {
public:
    explicit Player(XSession& x)
        : x_(x)
        , reader_(x.env())
    {
    }
    ~Player() { stopProcess(game_); }

    QString error() const { return error_; }
    QProcess& game() { return game_; }

    bool fail(const QString& what);

    // Polls until the condition holds for a snapshot, which stays as last().
    bool waitFor(const QString& what, const std::function<bool(const Snapshot&)>& condition,
                 int timeoutMs = 30000);

    const Snapshot& last() const { return last_; }
    XScreenReader& reader() { return reader_; }
    QPoint at(const Window& w, QPoint pixels) const { return reader_.at(w, pixels); }
    QPoint centre(const Window& w, const QRect& twips) const { return reader_.centre(w, twips); }

    // Waits for a face set to show five dice, the same in two screenshots
    // running, so that a window still being painted is not read.
    bool settledDice(const QString& form, const FacePlaces& faces, int pip, Dice* dice,
                     const DieMask& which = allDice,
                     const std::function<bool(const Snapshot&)>& also = {},
                     const QString& alsoWhat = {});

    // ---- Acting ----

    bool click(QPoint p);

    bool type(const QString& text);

    bool key(const QString& name);

    // The window manager's close button, at the right end of the title bar.
    QPoint closeButton(const Window& w) const;

    // ---- The game's own steps ----

    bool launch();

    // The title screen, maximised and yellow in front of the navy backdrop.
    bool waitForTitle(const QString& when);

    // "Go to the Game", by a click or by any typed key.
    bool goToGame(bool byKey, Dice* dice);

    // A roll screen in front, active, filling the screen, with five dice.
    bool waitForRollScreen(const RollLayout& layout, Dice* dice, const QString& when,
                           const DieMask& which = allDice);

    // Ticks the mark boxes of the dice asked for, one after the other, each
    // seen ticked before the next (the others staying as they are).
    bool tick(const RollLayout& layout, const DieMask& dice);

    bool press(const RollLayout& layout, const QRect& button);

    // Roll Again with the given dice ticked; the dice left alone must show
    // what they showed.
    bool rollAgain(const RollLayout& from, const DieMask& marks, const Dice& before, Dice* after);

    // Roll Again with no die ticked: the refusal, then nothing changed.
    bool refusal(const RollLayout& on, const Dice& dice, bool byEnter);

    // The game's message box: titled "PENTARO" and in front, its one line of
    // text about as long for its height as the expected text; closed by Enter
    // or by a click on its OK. Afterwards it is gone.
    bool messageBox(const QString& text, bool byEnter);

    // The score sheet maximised for scoring, in front and active, with the
    // roll's dice beside the sheet.
    bool waitForScoring(Dice* dice, const QString& when);

    // The sheet at its normal size and place: its client area of 3975 x
    // 6540 twips at 1350, 435 on the screen, under its menu bar.
    bool atNormalSize(const Window& sheet) const;
    QString normalSize() const;
    // The sheet up for viewing in front of a roll screen.
    bool waitForViewing(const QString& over);

    // What the choice box shows, as ink.
    Ink choiceInk(const Snapshot& s) const;

    // After a click that must leave the scoring sheet alone: a click on
    // category n's caption, seen to change the choice box, shows that the
    // game has dealt with the click before it, and the sheet must still be
    // up for scoring.
    bool stillScoring(int n, const QString& after);
    // The sheet up for scoring, its choice box seen to take category n
    // (its ink no longer `before`) after the step named.
    bool waitForChoice(int n, const Ink& before, const QString& after);

    // Puts category n in the choice box, by typing or by clicking its
    // caption (or takes what it holds), then OK.
    enum class Choose { Type, Caption, DieNumber, AsChosen };
    bool choose(int n, Choose how);

    // After a scoring that leaves categories open: the sheet at normal size
    // in front and active with its Close, the first-roll screen up behind it
    // with a fresh roll (dice 4 and 5 are the ones the sheet leaves in sight).
    bool waitForSheetAfterScoring(Dice* visibleDice, const std::function<bool()>& sheetShows,
                                  const QString& what);

    // Reads what the sheet shows in category n's cell, or in total row i.
    QString cellText(int n) const;
    QString totalText(std::size_t i) const;
    QString valueText(const QRect& twips) const;

    // Every cell and total on the sheet as the test worked them out.
    bool sheetShows(const Sheet& expected);

    // Closes the sheet by its Close button, by the window manager's close
    // box, or by a click on the first-roll screen beside it; the first-roll
    // screen is then in front with the dice it showed.
    enum class LeaveSheet { CloseButton, CloseBox, ClickRollScreen };
    bool leaveSheet(LeaveSheet how, const Dice& beside, Dice* dice);

    // Scores the roll in category n and checks the cell it fills.
    bool score(int n, Choose how, const Dice& dice, Sheet* sheet);
    Dice lastBeside() const { return lastBeside_; }

    // The last scoring: the sheet stays at normal size in front of the navy
    // backdrop alone, with its game-end Close.
    bool waitForFinishedSheet();

    // The game-over screen: maximised, the final score, two sets of dice
    // rolled at once and again every second.
    bool waitForGameOver(const QString& finalScore);

    // About... on the first-roll screen's menu bar, the item after File,
    // clicked or reached by its access key: the About box at its place and
    // size, dark blue, in front.
    bool openAbout(bool byKey);

    // One quick turn: Score Your Roll on the first roll, then category n by
    // typing.
    bool quickTurn(int n, Sheet* sheet);

    bool waitForExit(const QString& after);

    // The form in front and active, its place and frame the same in two
    // looks running and its title bar there: aimed at, its buttons stay.
    bool waitForSteadyFrame(const QString& form);

    // ---- Minimising ----

    // openbox's minimise button, two buttons left of the close button in
    // its title layout (icon, label, minimise, maximise, close).
    QPoint minimiseButton(const Window& w) const;
    // Asks the window manager to minimise the window, as a taskbar does.
    bool minimiseByRequest(quint32 id);
    // After a minimise: the roll screen is seen gone (or a moment passes),
    // then must be back in view, mapped, not iconic and in front of the
    // backdrop, at once or after one click on the backdrop; then it is up
    // as before with the same dice. `how` names the minimise in messages.
    bool backInView(const RollLayout& layout, const Dice& dice, const QString& how);

    // The first-roll screen's menu bar, once measured.
    int menuBar() const;

private:
    Output tool(const QString& program, const QStringList& args) const;
    XSession& x_;
    QProcess game_;
    Snapshot last_;
    QString error_;
    Dice lastBeside_{};
    XScreenReader reader_;
    // Games launched so far: each has a store folder of its own.
    int launches_ = 0;
};

} // namespace pentaro::realx
