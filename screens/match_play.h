// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// A match on the play screens. The screens play on the forms' one state,
// sheet and journal: for each seat's turn the match puts that seat's game
// there (its journal's entries, its sheet, its dealer of the same dice) and
// copies every entry the screens record back into the seat's own journal
// as it is recorded, so that the seat's journal is always whole, and the
// screens need not know that a match is on. Whose turn it is shows on each
// play screen and in its caption. A computer's turn plays out on the same
// screens, one step at a time at a pace a person can follow (a key plays
// the next step at once), its controls greyed, every step told to screen
// readers. The game of one that the match interrupted comes back as it
// was left (abandoned) when the match ends.
#pragma once

#include "core/game_journal.h"
#include "core/match.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace screens {

class Forms;
class RollScreen;
class TurnLine;

// Ends the game in play (or the match) and starts the match on the screens:
// the first seat's first roll.
void startMatch(Forms& forms, pentaro::MatchDefinition definition);

class MatchPlay : public QObject {
    Q_OBJECT
public:
    // A new match, kept in the forms' store (if any) from its seats'
    // NewGames on.
    MatchPlay(Forms& forms, pentaro::MatchDefinition definition);
    // A match read back from the store, its seats' journals as they were
    // left (the store has claimed it: what the seats play goes on into it).
    MatchPlay(Forms& forms, pentaro::MatchDefinition definition,
              std::vector<std::vector<pentaro::JournalEntry>> journals);
    ~MatchPlay() override;

    const pentaro::Match& match() const { return *match_; }
    // The seat's name as the screens show it: a person's own name, or the
    // computer's level ("Casual").
    QString seatName(int seat) const;
    // The seat whose game the screens show.
    int seatShown() const { return seatShown_; }
    bool computerPlaying() const;
    // The seat shown has just scored: its sheet stays up for a step before
    // the next seat's turn.
    bool holdingScore() const { return holdingScore_; }

    // The first seat's first turn.
    void begin();
    // The turn of a match read back, on the screens its seat's journal
    // leaves; a computer's goes on playing from there.
    void resume();
    // After a scoring on the sheet (`news` what it wrote, for a person's
    // screen reader): the next seat's turn, or the end.
    void turnScored(const QString& news = {});
    // Plays the computer's next step now rather than at its pace.
    void hurry();
    // The standings as lines of text, best first ("1. Anna 245").
    QStringList standingsLines() const;
    // The review of the seat's game.
    void review(int seat);
    // Puts the forms' records back as the match found them; nothing more is
    // played or shown.
    void leave();

signals:
    // A step was played: every seat's standing may have changed.
    void played();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Copies each entry the screens record into the seat's journal.
    class SeatMirror final : public pentaro::JournalListener {
    public:
        explicit SeatMirror(MatchPlay& play)
            : play_(play)
        {
        }
        void recorded(const pentaro::JournalEntry& entry) override;

    private:
        MatchPlay& play_;
    };

    // What both constructors do once the match's journals are in place.
    void setUp();
    void seatToScreens(int seat);
    // The seat's game on the screens for its turn, greyed when the computer
    // plays it, and whose turn it is on every play screen; the caller shows
    // the turn's screen. True when the computer plays the seat.
    bool openSeatTurn(int seat);
    // A seat's turn from its first roll.
    void beginTurn(int seat);
    void afterScoring();
    void finish();
    // What the game-over screen adds at the end of a match: the winner, the
    // standings and, on the same dice, what the seat's choices cost against
    // best play.
    QString matchEndText(int seat) const;
    // Whose turn it is on every play screen, and what the computer did.
    void showWhoseTurn(const QString& news = {});
    std::array<TurnLine*, 3> turnLines();
    void computerStep();
    void playStep(const pentaro::ComputerStep& step);
    void scheduleStep();
    void setWatching(bool watching);
    RollScreen& rollScreenNow();
    QString stepNews(const pentaro::ComputerStep& step) const;

    Forms& forms_;
    pentaro::SystemWallClock clock_;
    std::unique_ptr<pentaro::Match> match_;
    SeatMirror mirror_{*this};
    int seatShown_ = 0;
    // The forms' journal and its listener as the match found them.
    std::vector<pentaro::JournalEntry> entriesBefore_;
    pentaro::JournalListener* listenerBefore_ = nullptr;
    QTimer pace_;
    // The seat's scoring is held on the sheet for one step before the next
    // turn begins.
    bool holdingScore_ = false;
};

} // namespace screens
