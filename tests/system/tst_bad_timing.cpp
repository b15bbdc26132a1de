// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Input that arrives at a bad moment: a second click or key already queued
// for a window when the first one hides or destroys it, a timer tick after
// the animation was stopped or the program ended, and a hint worked out on
// another thread that comes back after the player has chosen for himself.
// Queued input is posted to the form's window, as the window system queues
// it, and then processed in one go.
#include "tests/system/exerciser_game.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimerEvent>
#include <QWindow>

#include <algorithm>
#include <memory>

using namespace pentaro;
using namespace pentaro::exerciser;

namespace {

QPoint centreOf(const tk::Form& form, const QWidget& control)
{
    return control.mapTo(&form, control.rect().center());
}

// One click as the window system queues it for the form's window.
void postClick(tk::Form& form, const QWidget& control)
{
    QWindow* window = form.windowHandle();
    const QPointF at = centreOf(form, control);
    const QPointF global = window->mapToGlobal(at.toPoint());
    QCoreApplication::postEvent(window, new QMouseEvent(QEvent::MouseButtonPress, at, global,
                                                        Qt::LeftButton, Qt::LeftButton, {}));
    QCoreApplication::postEvent(window, new QMouseEvent(QEvent::MouseButtonRelease, at, global,
                                                        Qt::LeftButton, Qt::NoButton, {}));
}

void postKey(tk::Form& form, Qt::Key key, const QString& text)
{
    QWindow* window = form.windowHandle();
    QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, key, {}, text));
    QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyRelease, key, {}, text));
}

void click(tk::Form& form, const QWidget& control)
{
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, centreOf(form, control));
}

// A key typed straight into a control, with no event processing after it.
void typeDirectly(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key(c.unicode()), {}, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key(c.unicode()), {}, QString(c));
        QCoreApplication::sendEvent(widget, &press);
        QCoreApplication::sendEvent(widget, &release);
    }
}

} // namespace

class BadTiming : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::quietPlatformNotices(); }
    void init();
    void cleanup();

    void quickDoubleClickOnFirstRollAgain();
    void quickDoubleClickOnSecondRollAgain();
    void quickDoubleClickOnGoToTheGame();
    void secondKeyQueuedOnTitle_data();
    void secondKeyQueuedOnTitle();
    void quickDoubleClickOnOk();
    void tickQueuedBehindPlayAgain();
    void realTicksStopWithPlayAgain();
    void endWhileTimerOn();
    void lateSheetHintAfterTyping();
    void lateRollHintAfterTicking();

private:
    // A fresh program on its first roll; the coach works best play out
    // only when F1 asks for it.
    void start();
    void toGameOver();
    int boxes() const { return static_cast<int>(answerer_->boxes.size()); }

    std::unique_ptr<MessageBoxAnswerer> answerer_;
    std::unique_ptr<SeededGame> game_;
};

void BadTiming::init()
{
    answerer_ = std::make_unique<MessageBoxAnswerer>();
    answerer_->arm();
}

void BadTiming::cleanup()
{
    game_.reset();
    QCoreApplication::processEvents();
    answerer_.reset();
    clearQuitRequest();
}

void BadTiming::start()
{
    game_ = std::make_unique<SeededGame>(0x7131);
    game_->forms.start();
    QCoreApplication::processEvents();
    screens::TitleScreen& title = game_->forms.title();
    click(title, *control<QPushButton>(title, "Command1"));
    QCoreApplication::processEvents();
}

// Plays the last category of an otherwise full sheet and closes it: the
// game-over screen comes up and its timer runs.
void BadTiming::toGameOver()
{
    start();
    ScoreSheet& sheet = game_->scoreSheet;
    for (int n = 1; n <= 12; ++n)
        sheet.category(n).assign(1, '0');
    game_->state.closed12 = 10;
    sheet.recomputeTotals();
    screens::FirstRollScreen& dice = game_->forms.firstRoll();
    click(dice, *control<QPushButton>(dice, "Command3"));
    screens::ScoreSheetScreen& dice2 = game_->forms.sheet();
    control<QComboBox>(dice2, "Combo1")->setEditText(QStringLiteral("13"));
    click(dice2, *control<QPushButton>(dice2, "Command1"));
    click(dice2, *control<QPushButton>(dice2, "Command3"));
    QVERIFY(game_->forms.gameOver().isActiveForm());
    QVERIFY(control<QTimer>(game_->forms.gameOver(), "Timer1")->isActive());
}

void BadTiming::quickDoubleClickOnFirstRollAgain()
{
    start();
    screens::FirstRollScreen& dice = game_->forms.firstRoll();
    click(dice, *control<QCheckBox>(dice, "Check5"));
    const DiceValues before = game_->state.dice();
    const long draws = game_->random.draws;
    postClick(dice, *control<QPushButton>(dice, "Command1"));
    postClick(dice, *control<QPushButton>(dice, "Command1"));
    QCoreApplication::processEvents();
    // The second click was queued for a window that the first one hid.
    QCOMPARE(game_->random.draws - draws, 1L);
    QCOMPARE(game_->state.secondRollCount, 1);
    QCOMPARE(boxes(), 0);
    QVERIFY(game_->forms.secondRoll().isActiveForm());
    QVERIFY(!dice.isVisible());
    const DiceValues after = game_->state.dice();
    QVERIFY(std::equal(before.begin() + 1, before.end(), after.begin() + 1));
}

void BadTiming::quickDoubleClickOnSecondRollAgain()
{
    start();
    screens::FirstRollScreen& dice = game_->forms.firstRoll();
    click(dice, *control<QCheckBox>(dice, "Check5"));
    click(dice, *control<QPushButton>(dice, "Command1"));
    screens::SecondRollScreen& dice1 = game_->forms.secondRoll();
    QVERIFY(dice1.isActiveForm());
    click(dice1, *control<QCheckBox>(dice1, "Check1"));
    const long draws = game_->random.draws;
    postClick(dice1, *control<QPushButton>(dice1, "Command1"));
    postClick(dice1, *control<QPushButton>(dice1, "Command1"));
    QCoreApplication::processEvents();
    QCOMPARE(game_->random.draws - draws, 1L);
    QCOMPARE(boxes(), 0);
    QCOMPARE(game_->state.sheetMode, 1);
    QVERIFY(game_->forms.sheet().isActiveForm());
    QCOMPARE(game_->forms.sheet().state(), tk::WindowState::Maximised);
}

void BadTiming::quickDoubleClickOnGoToTheGame()
{
    game_ = std::make_unique<SeededGame>(0x7132);
    game_->forms.start();
    QCoreApplication::processEvents();
    screens::TitleScreen& title = game_->forms.title();
    const long draws = game_->random.draws;
    postClick(title, *control<QPushButton>(title, "Command1"));
    postClick(title, *control<QPushButton>(title, "Command1"));
    QCoreApplication::processEvents();
    QCOMPARE(game_->random.draws - draws, 5L);
    QCOMPARE(game_->state.firstRollCount, 1);
    QVERIFY(!game_->forms.title.isLoaded());
    QVERIFY(game_->forms.firstRoll().isActiveForm());
}

void BadTiming::secondKeyQueuedOnTitle_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("letters") << int(Qt::Key_A) << QStringLiteral("a");
    QTest::newRow("space") << int(Qt::Key_Space) << QStringLiteral(" ");
    QTest::newRow("enter") << int(Qt::Key_Return) << QStringLiteral("\r");
}

void BadTiming::secondKeyQueuedOnTitle()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    game_ = std::make_unique<SeededGame>(0x7133);
    game_->forms.start();
    QCoreApplication::processEvents();
    screens::TitleScreen& title = game_->forms.title();
    const long draws = game_->random.draws;
    // The first key unloads the title screen; the second is already queued
    // for its window.
    postKey(title, Qt::Key(key), text);
    postKey(title, Qt::Key(key), text);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(game_->random.draws - draws, 5L);
    QCOMPARE(game_->state.firstRollCount, 1);
    QVERIFY(!game_->forms.title.isLoaded());
    QVERIFY(game_->forms.firstRoll().isActiveForm());
    // No title screen is left, and no second one came.
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto titles = std::count_if(windows.begin(), windows.end(), [](QWidget* w) {
        return qobject_cast<screens::TitleScreen*>(w) != nullptr;
    });
    QCOMPARE(titles, 0);
}

void BadTiming::quickDoubleClickOnOk()
{
    start();
    screens::FirstRollScreen& dice = game_->forms.firstRoll();
    click(dice, *control<QPushButton>(dice, "Command3"));
    screens::ScoreSheetScreen& sheet = game_->forms.sheet();
    control<QComboBox>(sheet, "Combo1")->setEditText(QStringLiteral("13"));
    const DiceValues rolled = game_->state.dice();
    postClick(sheet, *control<QPushButton>(sheet, "Command1"));
    postClick(sheet, *control<QPushButton>(sheet, "Command1"));
    QCoreApplication::processEvents();
    int filled = 0;
    for (int n = 1; n <= categoryCount; ++n)
        filled += game_->scoreSheet.category(n).empty() ? 0 : 1;
    QCOMPARE(filled, 1);
    int sum = 0;
    for (const std::int16_t d : rolled)
        sum += d;
    QCOMPARE(game_->scoreSheet.chance, std::to_string(sum));
    QCOMPARE(game_->state.firstRollCount, 1);
}

void BadTiming::tickQueuedBehindPlayAgain()
{
    toGameOver();
    screens::GameOverScreen& ending = game_->forms.gameOver();
    postClick(ending, *control<QPushButton>(ending, "Command2"));
    // A tick that was already on its way when Play Again stopped the timer.
    QCoreApplication::postEvent(control<QTimer>(ending, "Timer1"),
                                new QTimerEvent(control<QTimer>(ending, "Timer1")->timerId()));
    QCoreApplication::processEvents();
    QVERIFY(game_->forms.title().isActiveForm());
    const DiceValues dice = game_->state.dice();
    QCoreApplication::processEvents();
    QCOMPARE(game_->state.dice(), dice);
    QVERIFY(!control<QTimer>(ending, "Timer1")->isActive());
}

void BadTiming::realTicksStopWithPlayAgain()
{
    toGameOver();
    screens::GameOverScreen& ending = game_->forms.gameOver();
    int ticks = 0;
    connect(control<QTimer>(ending, "Timer1"), &QTimer::timeout, this, [&ticks] { ++ticks; });
    control<QTimer>(ending, "Timer1")->setInterval(1);
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 2, 2000);
    click(ending, *control<QPushButton>(ending, "Command2"));
    const int ticksAtPlayAgain = ticks;
    const DiceValues dice = game_->state.dice();
    QTest::qWait(30);
    QCOMPARE(ticks, ticksAtPlayAgain);
    QCOMPARE(game_->state.dice(), dice);
    QVERIFY(game_->forms.title().isActiveForm());
}

void BadTiming::endWhileTimerOn()
{
    toGameOver();
    screens::GameOverScreen& ending = game_->forms.gameOver();
    int ticks = 0;
    connect(control<QTimer>(ending, "Timer1"), &QTimer::timeout, this, [&ticks] { ++ticks; });
    int activations = 0;
    connect(&game_->program, &tk::Program::activated, this, [&activations] { ++activations; });
    control<QTimer>(ending, "Timer1")->setInterval(1);
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 2, 2000);
    click(ending, *control<QPushButton>(ending, "Command1"));
    QVERIFY(game_->program.ended());
    const DiceValues dice = game_->state.dice();
    const int ticksAtEnd = ticks;
    QTest::qWait(30);
    // The timer may go on firing; no handler answers it.
    QCOMPARE(game_->state.dice(), dice);
    QCOMPARE(activations, 0);
    QVERIFY(ticks >= ticksAtEnd);
    QVERIFY(shownForms(game_->forms).empty());
    QVERIFY(!game_->program.activeForm());
}

void BadTiming::lateSheetHintAfterTyping()
{
    start();
    screens::FirstRollScreen& dice = game_->forms.firstRoll();
    click(dice, *control<QPushButton>(dice, "Command3"));
    screens::ScoreSheetScreen& sheet = game_->forms.sheet();
    QVERIFY(sheet.isActiveForm());
    // F1 while best play is still being worked out, then the player types
    // a choice of his own before the answer is back.
    QTest::sendKeyEvent(QTest::Click, sheet.windowHandle(), Qt::Key_F1, QString(), {});
    QVERIFY(!game_->forms.bestPlay().isReady());
    control<QComboBox>(sheet, "Combo1")->lineEdit()->selectAll();
    typeDirectly(control<QComboBox>(sheet, "Combo1")->lineEdit(), QStringLiteral("13"));
    QCOMPARE(control<QComboBox>(sheet, "Combo1")->currentText(), QStringLiteral("13"));
    game_->forms.bestPlay().waitUntilReady();
    QCoreApplication::processEvents();
    QCOMPARE(control<QComboBox>(sheet, "Combo1")->currentText(), QStringLiteral("13"));
}

void BadTiming::lateRollHintAfterTicking()
{
    start();
    screens::FirstRollScreen& dice = game_->forms.firstRoll();
    QTest::sendKeyEvent(QTest::Click, dice.windowHandle(), Qt::Key_F1, QString(), {});
    QVERIFY(!game_->forms.bestPlay().isReady());
    // The player ticks die 1 himself while the hint is on its way.
    QTest::mouseClick(control<QCheckBox>(dice, "Check5"), Qt::LeftButton);
    QVERIFY(control<QCheckBox>(dice, "Check5")->isChecked());
    game_->forms.bestPlay().waitUntilReady();
    QCoreApplication::processEvents();
    QVERIFY(control<QCheckBox>(dice, "Check5")->isChecked());
    for (QCheckBox* other :
         {control<QCheckBox>(dice, "Check1"), control<QCheckBox>(dice, "Check2"),
          control<QCheckBox>(dice, "Check3"), control<QCheckBox>(dice, "Check4")})
        QVERIFY(!other->isChecked());
}

QTEST_MAIN(BadTiming)
#include "tst_bad_timing.moc"
