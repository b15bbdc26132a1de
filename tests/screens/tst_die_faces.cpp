// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Dice drawn as pips: which slots each value shows, that a redraw leaves
// nothing of the value before, and where every face and pip stands on every
// screen that shows dice, the game-over screen's two mirrored sets included.
// A pip counts as shown when it is not hidden: its screen may be hidden.
#include "tests/support/program_fixture.h"
#include "tests/support/quiet_platform.h"
#include "tests/support/screen_reader.h"

#include "screens/die_faces.h"
#include "screens/game_over.h"
#include "screens/roll_screens.h"
#include "screens/score_sheet_screen.h"

#include <QImage>

#include <array>
#include <set>

using pentaro::testing::control;
using pentaro::testing::ProgramFixture;
using pentaro::testing::shownSlots;
using pentaro::testing::standardPips;
using Slots = QList<int>;

namespace {

void showAllPips(const screens::DieFaceSet& set)
{
    for (int k = 1; k <= 5; ++k) {
        for (int s = 1; s <= 7; ++s)
            set.pip(k, s)->show();
    }
}

// Slot offsets from the face's corner, in twips.
const std::array<QPoint, 7> slotOffset = {
    {{120, 120}, {120, 480}, {120, 840}, {600, 120}, {600, 480}, {600, 840}, {360, 480}}};

// A face set on a bare widget, at the first-roll screen's places.
struct LooseSet {
    QWidget parent;
    screens::DieFaceSet set{
        &parent,
        {.faceAt = {{{1920, 1800}, {3120, 1800}, {4320, 1800}, {5520, 1800}, {6720, 1800}}}}};
};

void setDice(pentaro::GameState& state, const std::array<std::int16_t, 5>& values)
{
    state.die1 = values[0];
    state.die2 = values[1];
    state.die3 = values[2];
    state.die4 = values[3];
    state.die5 = values[4];
}

enum class Screen { Dice, Dice1, Dice2, Ending0, Ending1 };

// The screen's form and its face set, both loaded on first use.
std::pair<tk::Form*, const screens::DieFaceSet*> screenOf(ProgramFixture& game, Screen screen)
{
    screens::Forms& f = game.forms;
    switch (screen) {
    case Screen::Dice:
        return {&f.firstRoll(), &f.firstRoll().dieFaces()};
    case Screen::Dice1:
        return {&f.secondRoll(), &f.secondRoll().dieFaces()};
    case Screen::Dice2:
        return {&f.sheet(), &f.sheet().dieFaces()};
    case Screen::Ending0:
        return {&f.gameOver(), &f.gameOver().dieFaces(0)};
    case Screen::Ending1:
        return {&f.gameOver(), &f.gameOver().dieFaces(1)};
    }
    return {};
}

QRect pixelsOf(QPoint twips, int width, int height)
{
    return tk::TwipsRect{twips.x(), twips.y(), width, height}.toPixels();
}

} // namespace

class TestDieFaces : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void valueShowsItsPattern_data();
    void valueShowsItsPattern();
    void redrawLeavesNothingOfTheValueBefore_data();
    void redrawLeavesNothingOfTheValueBefore();
    void drawAllDiceShowsEachDieOnItsFace();
    void facesAndPipsOnEveryScreen_data();
    void facesAndPipsOnEveryScreen();
    void drawnDiceStandAtTheirPlaces_data();
    void drawnDiceStandAtTheirPlaces();
    void facesAreOutlinesAndPipsAreBlack();
};

void TestDieFaces::initTestCase()
{
    pentaro::testing::quietPlatformNotices();
}

void TestDieFaces::valueShowsItsPattern_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<Slots>("shown");
    // clang-format off
    QTest::newRow("1: centre") << 1 << Slots{7};
    QTest::newRow("2: top left, bottom right") << 2 << Slots{1, 6};
    QTest::newRow("3: bottom left, centre, top right") << 3 << Slots{3, 4, 7};
    QTest::newRow("4: corners") << 4 << Slots{1, 3, 4, 6};
    QTest::newRow("5: corners and centre") << 5 << Slots{1, 3, 4, 6, 7};
    QTest::newRow("6: both columns") << 6 << Slots{1, 2, 3, 4, 5, 6};
    QTest::newRow("0: before the first roll, blank") << 0 << Slots{};
    QTest::newRow("7: blank") << 7 << Slots{};
    QTest::newRow("-1: blank") << -1 << Slots{};
    QTest::newRow("largest 16-bit: blank") << 32767 << Slots{};
    // clang-format on
}

void TestDieFaces::valueShowsItsPattern()
{
    QFETCH(int, value);
    QFETCH(Slots, shown);
    for (int k = 1; k <= 5; ++k) {
        LooseSet loose;
        // Every pip up first: drawing must also hide what it does not show.
        showAllPips(loose.set);
        screens::drawDie(loose.set, k, static_cast<std::int16_t>(value));
        QCOMPARE(shownSlots(loose.set, k), shown);
        // The other dice are not touched.
        for (int other = 1; other <= 5; ++other) {
            if (other != k)
                QCOMPARE(shownSlots(loose.set, other), Slots({1, 2, 3, 4, 5, 6, 7}));
        }
    }
}

void TestDieFaces::redrawLeavesNothingOfTheValueBefore_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    // clang-format off
    QTest::newRow("6 then 1: the centre alone") << 6 << 1;
    QTest::newRow("5 then 2") << 5 << 2;
    QTest::newRow("4 then 3") << 4 << 3;
    QTest::newRow("3 then 2: other diagonal") << 3 << 2;
    QTest::newRow("1 then 6") << 1 << 6;
    QTest::newRow("6 then 0: blank") << 6 << 0;
    QTest::newRow("5 then 7: blank") << 5 << 7;
    QTest::newRow("blank then 5") << 0 << 5;
    QTest::newRow("same value again") << 4 << 4;
    // clang-format on
}

void TestDieFaces::redrawLeavesNothingOfTheValueBefore()
{
    QFETCH(int, before);
    QFETCH(int, after);
    ProgramFixture game;
    for (int k = 1; k <= 5; ++k) {
        LooseSet loose;
        screens::drawDie(loose.set, k, static_cast<std::int16_t>(before));
        QCOMPARE(shownSlots(loose.set, k), standardPips(before));
        screens::drawDie(loose.set, k, static_cast<std::int16_t>(after));
        QCOMPARE(shownSlots(loose.set, k), standardPips(after));
    }
    // The same through drawAllDice, every die at once.
    LooseSet loose;
    const auto all = [](int v) {
        const auto d = static_cast<std::int16_t>(v);
        return std::array<std::int16_t, 5>{d, d, d, d, d};
    };
    setDice(game.state, all(before));
    screens::drawAllDice(loose.set, game.state);
    setDice(game.state, all(after));
    screens::drawAllDice(loose.set, game.state);
    for (int k = 1; k <= 5; ++k)
        QCOMPARE(shownSlots(loose.set, k), standardPips(after));
}

void TestDieFaces::drawAllDiceShowsEachDieOnItsFace()
{
    ProgramFixture game;
    LooseSet loose;
    showAllPips(loose.set);
    for (const std::array<std::int16_t, 5>& dice :
         {std::array<std::int16_t, 5>{6, 2, 1, 3, 0}, {1, 2, 3, 4, 5}, {5, 5, 6, 7, 4}}) {
        setDice(game.state, dice);
        screens::drawAllDice(loose.set, game.state);
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(shownSlots(loose.set, k), standardPips(dice[std::size_t(k - 1)]));
    }
    QCOMPARE(game.random.draws, 0); // drawing never rolls
}

void TestDieFaces::facesAndPipsOnEveryScreen_data()
{
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<std::vector<QPoint>>("faceAt"); // die 1 first, twips
    QTest::addColumn<QStringList>("frames");         // the face framing each die
    QTest::addColumn<QString>("index");              // behind every name on `ending`
    QTest::addColumn<QSize>("faceSize");
    QTest::addColumn<int>("pipSize");
    const QStringList frames{"Shape1", "Shape2", "Shape3", "Shape4", "Shape5"};
    // clang-format off
    QTest::newRow("first roll") << Screen::Dice
        << std::vector<QPoint>{{1920, 1800}, {3120, 1800}, {4320, 1800}, {5520, 1800}, {6720, 1800}}
        << frames << "" << QSize(852, 1092) << 132;
    QTest::newRow("second roll") << Screen::Dice1
        << std::vector<QPoint>{{1800, 1920}, {3000, 1920}, {4200, 1920}, {5400, 1920}, {6600, 1920}}
        << frames << "" << QSize(852, 1092) << 132;
    QTest::newRow("score sheet") << Screen::Dice2
        << std::vector<QPoint>{{7560, 120}, {7560, 1320}, {7560, 2640}, {7560, 3960}, {7560, 5280}}
        << frames << "" << QSize(852, 1092) << 132;
    QTest::newRow("game over, set 0") << Screen::Ending0
        << std::vector<QPoint>{{6960, 240}, {8040, 1320}, {6960, 2400}, {8040, 3480}, {6960, 4560}}
        << frames << "(0)" << QSize(855, 1095) << 135;
    // Shape4(1) and Shape5(1) stand at each other's place.
    QTest::newRow("game over, set 1") << Screen::Ending1
        << std::vector<QPoint>{{1560, 240}, {480, 1320}, {1560, 2400}, {480, 3480}, {1560, 4560}}
        << QStringList{"Shape1", "Shape2", "Shape3", "Shape5", "Shape4"} << "(1)"
        << QSize(855, 1095) << 135;
    // clang-format on
}

void TestDieFaces::facesAndPipsOnEveryScreen()
{
    QFETCH(Screen, screen);
    QFETCH(std::vector<QPoint>, faceAt);
    QFETCH(QStringList, frames);
    QFETCH(QString, index);
    QFETCH(QSize, faceSize);
    QFETCH(int, pipSize);
    ProgramFixture game;
    auto [form, set] = screenOf(game, screen);
    const QString letters = QStringLiteral("abcde");
    for (int k = 1; k <= 5; ++k) {
        const QPoint at = faceAt[std::size_t(k - 1)];
        auto* face = game.control<tk::Shape>(*form, frames[k - 1] + index);
        QVERIFY(face);
        QCOMPARE(face, set->face(k));
        QCOMPARE(face->kind(), tk::Shape::Kind::Rectangle);
        QVERIFY(!face->isHidden());
        const QRect faceRect = pixelsOf(at, faceSize.width(), faceSize.height());
        QCOMPARE(face->geometry(), faceRect);
        for (int s = 1; s <= 7; ++s) {
            const QString name = letters[k - 1] + QString::number(s) + index;
            auto* pip = game.control<tk::Shape>(*form, name);
            QVERIFY2(pip, qPrintable(name));
            QCOMPARE(pip, set->pip(k, s));
            QCOMPARE(pip->kind(), tk::Shape::Kind::Circle);
            QVERIFY2(pip->isHidden(), qPrintable(name + " shown before any drawing"));
            QCOMPARE(pip->geometry(),
                     pixelsOf(at + slotOffset[std::size_t(s - 1)], pipSize, pipSize));
            QVERIFY2(faceRect.contains(pip->geometry()), qPrintable(name));
        }
    }
}

void TestDieFaces::drawnDiceStandAtTheirPlaces_data()
{
    facesAndPipsOnEveryScreen_data();
}

void TestDieFaces::drawnDiceStandAtTheirPlaces()
{
    QFETCH(Screen, screen);
    QFETCH(std::vector<QPoint>, faceAt);
    QFETCH(QSize, faceSize);
    QFETCH(int, pipSize);
    ProgramFixture game;
    auto [form, set] = screenOf(game, screen);
    // What the player sees: the shown pips of each die, wherever they are
    // on the screen, make that die's value on the face at its place.
    setDice(game.state, {2, 3, 4, 5, 6});
    screens::drawAllDice(*set, game.state);
    int shown = 0;
    for (const tk::Shape* pip : form->client()->findChildren<tk::Shape*>())
        shown += pip->kind() == tk::Shape::Kind::Circle && !pip->isHidden();
    QCOMPARE(shown, 2 + 3 + 4 + 5 + 6);
    for (int k = 1; k <= 5; ++k) {
        const QPoint at = faceAt[std::size_t(k - 1)];
        std::set<std::pair<int, int>> seen, expected;
        for (const tk::Shape* pip : form->client()->findChildren<tk::Shape*>()) {
            if (pip->kind() == tk::Shape::Kind::Circle && !pip->isHidden() &&
                pixelsOf(at, faceSize.width(), faceSize.height()).contains(pip->geometry()))
                seen.insert({pip->x(), pip->y()});
        }
        for (const int s : standardPips(k + 1)) {
            const QRect r = pixelsOf(at + slotOffset[std::size_t(s - 1)], pipSize, pipSize);
            expected.insert({r.x(), r.y()});
        }
        QCOMPARE(seen, expected);
    }
}

void TestDieFaces::facesAreOutlinesAndPipsAreBlack()
{
    ProgramFixture game;
    // The first roll as the player gets it: five ones.
    game.random.queueFaces({1, 1, 1, 1, 1});
    screens::FirstRollScreen& dice = game.forms.firstRoll();
    // At its design size, which holds all five dice on any screen.
    dice.setState(tk::WindowState::Normal);
    dice.show();
    QCOMPARE(shownSlots(dice.dieFaces(), 5), Slots{7});
    const QImage drawn = dice.client()->grab().toImage();
    const qreal scale = drawn.devicePixelRatio();
    // At a point of the client area.
    const auto colourAt = [&](QPoint p) {
        return drawn.pixelColor((QPointF(p) * scale).toPoint()).rgb();
    };
    const QRgb background = qRgb(255, 255, 255);
    const QRgb windowText = dice.palette().color(QPalette::Text).rgb();
    for (int k = 1; k <= 5; ++k) {
        const QRect face = dice.dieFaces().face(k)->geometry();
        const QRect pip = dice.dieFaces().pip(k, 7)->geometry();
        // The outline in the window text colour; no fill inside the face.
        QCOMPARE(colourAt(QPoint(face.left(), face.center().y())), windowText);
        QCOMPARE(colourAt(QPoint(face.center().x(), face.top())), windowText);
        QCOMPARE(colourAt(face.topLeft() + QPoint(3, 3)), background);
        QCOMPARE(colourAt(pip.center()), qRgb(0, 0, 0));
        // A hidden pip leaves the background.
        QCOMPARE(colourAt(dice.dieFaces().pip(k, 1)->geometry().center()), background);
    }
}

QTEST_MAIN(TestDieFaces)
#include "tst_die_faces.moc"
