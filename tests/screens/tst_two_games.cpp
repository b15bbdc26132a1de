// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Two whole games back to back, every move made on the widgets: rolls and
// re-rolls of ticked dice, categories chosen by typing and by clicking
// their captions, the sheet closed after each turn, the game-over screen,
// and Play Again leading into the second game.
#include "tests/support/program_fixture.h"

#include <memory>

using namespace pentaro::testing;

namespace {

// One turn as the player plays it.
struct Turn {
    const char* roll;         // the first roll, all five dice
    const char* ticks = "";   // dice ticked on the first-roll screen, "45" for 4 and 5
    const char* reroll = "";  // their new faces, in die order
    const char* ticks2 = "";  // dice ticked on the second-roll screen
    const char* reroll2 = ""; // their new faces: the third roll
    int category = 0;         // where the roll is scored
    const char* score = "";   // what that category's cell then holds
    bool byCaption = false;   // chosen by clicking its caption, else typed
};

// Game one: the upper bonus, a re-roll on each screen, every lower
// category scoring.
const Turn gameOne[] = {
    {.roll = "11165", .ticks = "45", .reroll = "23", .category = 1, .score = "3"},
    {.roll = "22245", .category = 2, .score = "6", .byCaption = true},
    {.roll = "33312", .category = 3, .score = "9"},
    {.roll = "44412", .category = 4, .score = "12", .byCaption = true},
    {.roll = "55512", .category = 5, .score = "15"},
    {.roll = "66612", .category = 6, .score = "18", .byCaption = true},
    {.roll = "33345", .category = 7, .score = "18"},
    {.roll = "44441", .category = 8, .score = "17", .byCaption = true},
    {.roll = "22146",
     .ticks = "345",
     .reroll = "335",
     .ticks2 = "5",
     .reroll2 = "3",
     .category = 9,
     .score = "25"},
    {.roll = "12346", .category = 10, .score = "30", .byCaption = true},
    {.roll = "23456", .category = 11, .score = "40"},
    {.roll = "66666", .category = 12, .score = "50", .byCaption = true},
    {.roll = "65432", .category = 13, .score = "20"},
};

// Game two: PENTARO closed at once with 0, no bonus, a Chance improved
// by a re-roll.
const Turn gameTwo[] = {
    {.roll = "12456", .category = 12, .score = "0", .byCaption = true},
    {.roll = "12456", .category = 1, .score = "1", .byCaption = true},
    {.roll = "12456", .category = 2, .score = "2", .byCaption = true},
    {.roll = "12456", .category = 3, .score = "0", .byCaption = true},
    {.roll = "12456", .category = 4, .score = "4", .byCaption = true},
    {.roll = "12456", .category = 5, .score = "5"},
    {.roll = "12456", .category = 6, .score = "6"},
    {.roll = "12456", .category = 7, .score = "0"},
    {.roll = "12456", .category = 8, .score = "0"},
    {.roll = "12456", .category = 9, .score = "0", .byCaption = true},
    {.roll = "12456", .category = 10, .score = "0", .byCaption = true},
    {.roll = "12456", .category = 11, .score = "0"},
    {.roll = "12456", .ticks = "12", .reroll = "66", .category = 13, .score = "27"},
};

// The dice after the ticked ones took their new faces.
QString rerolled(QString dice, const char* ticks, const char* faces)
{
    for (std::size_t i = 0; ticks[i]; ++i)
        dice[ticks[i] - '1'] = QLatin1Char(faces[i]);
    return dice;
}

} // namespace

class TestTwoGames : public QObject {
    Q_OBJECT
private slots:
    void init() { f = std::make_unique<ProgramFixture>(); }
    void cleanup() { f.reset(); }

    void twoGamesBackToBack();

private:
    template <std::size_t n> void playGame(const Turn (&turns)[n], const QString& total);
    // Plays the turn from its first roll up to the sheet in scoring mode.
    void rollUpToTheSheet(const Turn& turn);
    void tick(QWidget& screen, const char* ticks);
    // The categories the sheet should offer once `done` turns are scored.
    template <std::size_t n> QStringList stillOpen(const Turn (&turns)[n], std::size_t done);

    std::unique_ptr<ProgramFixture> f;
};

void TestTwoGames::tick(QWidget& screen, const char* ticks)
{
    for (std::size_t i = 0; ticks[i]; ++i)
        f->click(f->control(screen, markBoxes.at(ticks[i] - '1')));
}

void TestTwoGames::rollUpToTheSheet(const Turn& turn)
{
    QCOMPARE(f->active(), &f->firstRoll());
    QCOMPARE(shownDigits(f->firstRoll().dieFaces()), QString::fromLatin1(turn.roll));
    if (!*turn.ticks) {
        STEP(f->press(f->firstRoll(), "Command3"));
        return;
    }
    tick(f->firstRoll(), turn.ticks);
    f->random.queueFaceDigits(turn.reroll);
    STEP(f->press(f->firstRoll(), "Command1"));
    QCOMPARE(f->active(), &f->secondRoll());
    const QString second = rerolled(turn.roll, turn.ticks, turn.reroll);
    QCOMPARE(shownDigits(f->secondRoll().dieFaces()), second);
    if (!*turn.ticks2) {
        STEP(f->press(f->secondRoll(), "Command3"));
        return;
    }
    tick(f->secondRoll(), turn.ticks2);
    f->random.queueFaceDigits(turn.reroll2);
    STEP(f->press(f->secondRoll(), "Command1"));
}

template <std::size_t n>
QStringList TestTwoGames::stillOpen(const Turn (&turns)[n], std::size_t done)
{
    QStringList open;
    for (int category = 1; category <= 13; ++category) {
        bool filled = false, closed = false;
        for (std::size_t t = 0; t < done; ++t) {
            filled |= turns[t].category == category;
            closed |= category == 12 && turns[t].category == 12 &&
                      std::string_view(turns[t].score) == "0";
        }
        if (category == 12 ? !closed : !filled)
            open << QString::number(category);
    }
    return open;
}

template <std::size_t n> void TestTwoGames::playGame(const Turn (&turns)[n], const QString& total)
{
    STEP(f->startGame(turns[0].roll));
    QCOMPARE(cellsOf(f->scoreSheet), QStringList(19, QString()));
    for (std::size_t t = 0; t < n; ++t) {
        const Turn& turn = turns[t];
        const QByteArray where = "turn " + QByteArray::number(int(t) + 1);
        STEP(rollUpToTheSheet(turn));
        QVERIFY2(f->active() == &f->sheet(), where);
        QCOMPARE(f->sheet().state(), tk::WindowState::Maximised);
        QCOMPARE(shownDigits(f->sheet().dieFaces()), diceDigits(f->state));
        QCOMPARE(f->offered(), stillOpen(turns, t));

        if (turn.byCaption) {
            f->click(f->control(f->sheet(), categoryCaptionNames().at(turn.category - 1)));
        } else {
            control<QComboBox>(f->sheet(), "Combo1")->lineEdit()->clear();
            QTest::keyClicks(control<QComboBox>(f->sheet(), "Combo1")->lineEdit(),
                             QString::number(turn.category));
        }
        QCOMPARE(control<QComboBox>(f->sheet(), "Combo1")->currentText(),
                 QString::number(turn.category));
        // The next turn's first roll comes as soon as the score is in; after
        // the last, the game-over screen's two sets.
        if (t + 1 < n)
            f->random.queueFaceDigits(turns[t + 1].roll);
        else
            f->random.queueFaceDigits("1234565432");
        STEP(f->press(f->sheet(), "Command1"));
        QCOMPARE(QString::fromStdString(f->scoreSheet.category(turn.category)),
                 QString::fromLatin1(turn.score));
        if (t + 1 == n)
            break;
        QVERIFY2(control<QPushButton>(f->sheet(), "Command2")->isVisible(), where);
        STEP(f->press(f->sheet(), "Command2"));
    }

    QVERIFY(f->scoreSheet.isComplete());
    QCOMPARE(f->shownCells().last(), total);
    STEP(f->press(f->sheet(), "Command3"));
    QCOMPARE(f->active(), &f->gameOver());
    QCOMPARE(control<QLabel>(f->gameOver(), "gt")->text(), total);
    QCOMPARE(shownDigits(f->gameOver().dieFaces(0)), QString("12345"));
    QCOMPARE(shownDigits(f->gameOver().dieFaces(1)), QString("65432"));
}

void TestTwoGames::twoGamesBackToBack()
{
    STEP(playGame(gameOne, "298"));
    QCOMPARE(f->scoreSheet.bonus, std::string("35"));
    STEP(f->press(f->gameOver(), "Command2"));
    QCOMPARE(f->active(), &f->forms.title());
    STEP(playGame(gameTwo, "45"));
    QCOMPARE(f->scoreSheet.bonus, std::string());
    QCOMPARE(f->state.closed12, 10);
}

QTEST_MAIN(TestTwoGames)
#include "tst_two_games.moc"
