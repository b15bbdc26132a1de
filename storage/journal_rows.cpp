// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "storage/journal_rows.h"

#include "core/computer_player.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace storage {

using pentaro::JournalEntry;
using pentaro::PlayAction;

namespace {

// The dice column: the five faces as digits, die 1 first, nothing between
// them ("66521"), as diceFrom() reads them back. Not the dice as a sentence
// writes them.
QString diceColumn(const pentaro::Dice& dice)
{
    // The faces are not checked here. One outside 0 to 9 would become a character that diceFrom()
    // refuses, and with it the whole row.
    QString text;
    for (const auto face : dice)
        text += QChar(u'0' + face);
    return text;
}

// The five characters of `text`, each read by `read`; nothing when the text
// is not five long or a character does not read.
template <typename T, typename Read>
std::optional<std::array<T, 5>> fiveFrom(const QString& text, Read read)
{
    // The length is tested before the loop so that every index below stays inside `text`. A null
    // column arrives as an empty string and stops at this test.
    std::array<T, 5> five{};
    if (text.size() != qsizetype(five.size()))
        return std::nullopt;
    for (std::size_t i = 0; i < five.size(); ++i) {
        const std::optional<T> value = read(text[qsizetype(i)]);
        if (!value)
            return std::nullopt;
        five[i] = *value;
    }
    return five;
}

// Five digits.
std::optional<pentaro::Dice> diceFrom(const QString& text)
{
    return fiveFrom<std::int16_t>(text, [](QChar c) -> std::optional<std::int16_t> {
        // Only the ten ASCII digits pass, so the subtraction gives 0 to 9. A 0 or a 7 passes too,
        // as this checks the writing of the column and not the range of a die.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        return static_cast<std::int16_t>(c.unicode() - u'0');
    });
}

// The marks column: five of '0' and '1', die 1 first, as marksFrom() reads
// them back.
QString marksColumn(const pentaro::DiceMarks& marks)
{
    QString text;
    for (const bool marked : marks)
        text += marked ? u'1' : u'0';
    return text;
}

// Five of '0' and '1'.
std::optional<pentaro::DiceMarks> marksFrom(const QString& text)
{
    // A '0' gives an optional that holds false, not an empty one, so fiveFrom() can tell an
    // unmarked die from a character it cannot read.
    return fiveFrom<bool>(text, [](QChar c) -> std::optional<bool> {
        if (c != u'0' && c != u'1')
            return std::nullopt;
        return c == u'1';
    });
}

// The row as an entry; nothing when a value does not fit its column's
// meaning (an action no program writes, dice or ticks that are not five
// digits, a number beyond an int) or the entry is not sound.
std::optional<JournalEntry> entryFrom(const QSqlQuery& query)
{
    // The positions follow the SELECT in readJournal() and must change with it. A number that does
    // not convert comes back as 0, which could pass for a real value; the flags tell the two
    // apart.
    bool actionRead = false, rollsRead = false, categoryRead = false;
    const qlonglong action = query.value(0).toLongLong(&actionRead);
    const qlonglong rollsLeft = query.value(4).toLongLong(&rollsRead);
    const qlonglong category = query.value(6).toLongLong(&categoryRead);
    const auto dice = diceFrom(query.value(2).toString());
    const auto marks = marksFrom(query.value(3).toString());
    // Numbers are read as 64 bits and tested before they are narrowed: 4294967297 cast straight to
    // a 32-bit int would turn into 1 and look like a good value.
    const auto fitsInt = [](qlonglong v) {
        return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
    };
    // This has to come before the entry is built, which dereferences `dice` and `marks` and casts
    // `action` to the enum.
    if (!actionRead || !rollsRead || !categoryRead || !dice || !marks || action < 0 ||
        action > qlonglong(pentaro::lastPlayAction) || !fitsInt(rollsLeft) || !fitsInt(category))
        return std::nullopt;
    JournalEntry entry{.action = static_cast<PlayAction>(action),
                       .atMs = query.value(1).toLongLong(),
                       .dice = *dice,
                       .marks = *marks,
                       .rollsLeft = int(rollsLeft),
                       .choice = query.value(5).toString().toStdString(),
                       .category = int(category),
                       .points = query.value(7).toLongLong()};
    if (!pentaro::isSound(entry))
        return std::nullopt;
    return entry;
}

} // namespace

bool run(QSqlQuery& query, const QString& sql, const QVariantList& values)
{
    // When prepare() fails, nothing is bound or run, so lastError() still tells of the statement
    // itself. Values fill the `?` marks from left to right.
    if (!query.prepare(sql))
        return false;
    for (const QVariant& value : values)
        query.addBindValue(value);
    return query.exec();
}

bool exec(QSqlDatabase& db, const QString& sql, QSqlError& error)
{
    QSqlQuery query(db);
    if (query.exec(sql))
        return true;
    // The query is local to this function, so its error is copied out before it goes. On success
    // `error` keeps whatever it held.
    error = query.lastError();
    return false;
}

QString sheetText(const pentaro::ScoreSheet& sheet)
{
    QString text;
    // Categories count from 1. An open one still gets its item, such as "4=;", so the number of
    // items is the same for every sheet.
    for (int n = 1; n <= pentaro::categoryCount; ++n)
        text += QStringLiteral("%1=%2;").arg(n).arg(QString::fromStdString(sheet.category(n)));
    // The totals are pointed to rather than copied; the pointers hold because `sheet` outlives the
    // loop.
    const std::pair<const char*, const std::string*> totals[] = {
        {"Tot", &sheet.Tot}, {"bonus", &sheet.bonus}, {"upp", &sheet.upp[0]},
        {"lt", &sheet.lt},   {"gt", &sheet.gt},
    };
    for (const auto& [name, value] : totals)
        text += QStringLiteral("%1=%2;").arg(QLatin1String(name), QString::fromStdString(*value));
    return text;
}

// A constructor cannot return a failure, so the outcome of prepare() is kept for insert() to
// report. The `entries` table must exist by now: the salvage makes its inserter only after
// migrate().
EntryInserter::EntryInserter(const QSqlDatabase& db)
    : query_(db)
{
    prepared_ = query_.prepare(
        QStringLiteral("INSERT INTO entries (game_id, seq, action, at_ms, dice, marks,"
                       " rolls_left, choice, category, points)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
}

bool EntryInserter::insert(qint64 gameId, qint64 seq, const JournalEntry& e)
{
    // Nothing is run here, so error() still gives the reason prepare() failed.
    if (!prepared_)
        return false;
    // The order is that of the columns in the constructor's INSERT. readJournal() takes a game
    // only if its `seq` values run 0, 1, 2 without a gap.
    const QVariantList values = {gameId,
                                 seq,
                                 int(e.action),
                                 qint64(e.atMs),
                                 diceColumn(e.dice),
                                 marksColumn(e.marks),
                                 e.rollsLeft,
                                 QString::fromStdString(e.choice),
                                 e.category,
                                 qint64(e.points)};
    // Binding by position replaces the values of the row before, which lets the one prepared
    // statement serve every entry.
    for (int i = 0; i < values.size(); ++i)
        query_.bindValue(i, values[i]);
    return query_.exec();
}

QSqlError EntryInserter::error() const
{
    return query_.lastError();
}

JournalRead readJournal(QSqlDatabase& db, qint64 gameId)
{
    JournalRead read;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (run(query,
            QStringLiteral("SELECT action, at_ms, dice, marks, rolls_left, choice, category,"
                           " points, seq FROM entries WHERE game_id = ? ORDER BY seq"),
            {gameId})) {
        // Reading stops at the first bad row, since one is enough to refuse the whole game.
        while (!read.unsound && query.next()) {
            const std::optional<JournalEntry> entry = entryFrom(query);
            // Rows numbered 0, 1, 2...: a missing row is a game not whole.
            read.unsound = !entry || query.value(8).toLongLong() != qint64(read.entries.size());
            // An entry that reads well but has the wrong number is added too; the clearing below
            // removes it. With rows 0, 1 and 3, the third finds two entries, and 3 is not 2.
            if (entry)
                read.entries.push_back(*entry);
        }
    }
    // next() returns false both at the end of the rows and on a failure, so only lastError() tells
    // them apart. This also catches a statement that did not run.
    if (query.lastError().isValid())
        read.error = query.lastError();
    // All or nothing: callers never get part of a journal. A game without rows is no failure here
    // and gives an empty list, which readMatch() tests for itself.
    if (!read.ok())
        read.entries.clear();
    return read;
}

QString readProblem(const QString& path, const QSqlError& error)
{
    // Both values go in through one arg() call, so a path that happens to contain "%2" is not
    // filled in with the error text.
    return QCoreApplication::translate("GameStore",
                                       "The game history %1 could not be read (%2); past games "
                                       "cannot be shown or brought back.")
        .arg(QDir::toNativeSeparators(path), error.text());
}

QString unsoundProblem(const QString& path)
{
    return QCoreApplication::translate("GameStore",
                                       "A game in the game history %1 could not be read: its "
                                       "entries hold values that no game has. It is left out.")
        .arg(QDir::toNativeSeparators(path));
}

QString problemOf(const QString& path, const JournalRead& read)
{
    // An SQL error comes first. A read that went well would be called unsound here, hence the
    // condition that it must have failed.
    return read.error.isValid() ? readProblem(path, read.error) : unsoundProblem(path);
}

namespace {

// The seat of a row of match_seats (seat, kind, name, level), if it is one
// a match can have.
std::optional<pentaro::SeatDefinition> seatFrom(const QSqlQuery& row)
{
    // A person is settled by kind and name alone, before the level is looked at. A computer needs
    // a level that converts to a number and that levelOfNumber() knows.
    const int kind = row.value(1).toInt();
    if (kind == int(pentaro::SeatKind::Person))
        return pentaro::SeatDefinition::person(row.value(2).toString().toStdString());
    bool known = false;
    const int number = row.value(3).toInt(&known);
    if (kind != int(pentaro::SeatKind::Computer) || !known)
        return std::nullopt;
    const std::optional<pentaro::ComputerLevel> level = pentaro::levelOfNumber(number);
    if (!level)
        return std::nullopt;
    return pentaro::SeatDefinition::computer(*level);
}

} // namespace

// Reads in stages: the match row, its seats, the check of the definition, then each seat's
// journal. A failure ends the work with `error` or `unsound` set and may leave `match` partly
// filled, so ok() has to be asked before it is used.
MatchRead readMatch(QSqlDatabase& db, qint64 matchId)
{
    MatchRead read;
    read.match.id = matchId;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!run(query, QStringLiteral("SELECT same_dice, seed FROM matches WHERE id = ?"),
             {matchId}) ||
        !query.next()) {
        // No row and no SQL error means that no match has this id, which counts as unsound.
        read.error = query.lastError();
        read.unsound = !read.error.isValid();
        return read;
    }
    read.match.definition.sameDice = query.value(0).toInt() != 0;
    // The column holds a signed number, and the cast brings back the same 64 bits: -1 becomes
    // 18446744073709551615.
    read.match.definition.seed = std::uint64_t(query.value(1).toLongLong());
    query.finish();
    if (!run(query,
             QStringLiteral("SELECT seat, kind, name, level, game_id FROM match_seats"
                            " WHERE match_id = ? ORDER BY seat"),
             {matchId})) {
        read.error = query.lastError();
        return read;
    }
    while (query.next()) {
        const std::optional<pentaro::SeatDefinition> seat = seatFrom(query);
        // Seats must run 0, 1, 2 without a gap, as a seat's number is also its index in `seats`,
        // `gameIds` and `journals`. A null game id is refused because it would otherwise read as
        // game 0.
        if (!seat || query.value(0).toLongLong() != qint64(read.match.gameIds.size()) ||
            query.value(4).isNull()) {
            read.unsound = true;
            return read;
        }
        read.match.definition.seats.push_back(*seat);
        read.match.gameIds.push_back(query.value(4).toLongLong());
    }
    read.error = query.lastError();
    query.finish();
    if (!read.ok())
        return read;
    read.unsound = pentaro::problemWith(read.match.definition) != pentaro::MatchProblem::None;
    // ok() in the condition skips the journals when the definition has a problem, and stops at the
    // first journal that fails.
    for (std::size_t seat = 0; read.ok() && seat < read.match.gameIds.size(); ++seat) {
        JournalRead journal = readJournal(db, read.match.gameIds[seat]);
        read.error = journal.error;
        // The test for an empty journal must stand before front(), which needs at least one entry.
        read.unsound = journal.unsound || journal.entries.empty() ||
                       journal.entries.front().action != pentaro::PlayAction::NewGame;
        read.match.journals.push_back(std::move(journal.entries));
    }
    // Asked only of a sound read, since after a failure some seats may have no journal.
    read.match.over = read.ok() && pentaro::everySeatFinished(read.match.journals);
    return read;
}

// Both lists begin with the same five columns in the same order. The salvage reads the ending and
// the score by these positions, so new columns belong at the end.
const QString summaryColumns = QStringLiteral("id, started_ms, ended_ms, ending, final_score");
const QString gameColumns =
    QStringLiteral("id, started_ms, ended_ms, ending, final_score, final_sheet, owner");

GameSummary summaryFrom(const QSqlQuery& query)
{
    // The query must already stand on a row. A null time or score comes out as 0.
    return {.id = query.value(0).toLongLong(),
            .startedMs = query.value(1).toLongLong(),
            .endedMs = query.value(2).toLongLong(),
            .ending = static_cast<GameEnding>(query.value(3).toInt()),
            .finalScore = query.value(4).toLongLong()};
}

} // namespace storage
