// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The game-over screen: the final score it is handed, its two sets of dice
// rolled on every activation and on every tick of its timer, the timer
// stopped by Play Again, the same screen coming back at the next game's
// end, and its captions as they are drawn.
#include "tests/support/program_fixture.h"

#include "screens/history_windows.h"

#include <QPointer>
#include <QStyleOptionButton>
#include <QTextLayout>

#include <memory>

using namespace pentaro::testing;

// Plays the program's forms to the end of a game and compares what the screen shows with the
// shared dice state and with the counts of reseeds and draws in the fixture's random source. Face
// digits are queued before the event that rolls them, as the roll takes them from that queue.
// Where counts matter they are read just before the event, so the difference belongs to it:
// showing the screen costs one reseed and ten draws, a tick two reseeds and ten draws. Tests that
// run on rows take them from the slot of the same name ending in _data.
class TestGameOver : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so a row starts
    // with its own forms, timer and random queue and inherits nothing from the row before.
    void init() { f = std::make_unique<ProgramFixture>(); }
    void cleanup() { f.reset(); }

    void bothSetsDrawnOnShowing_data();
    void bothSetsDrawnOnShowing();
    void tickRedrawsBothSets_data();
    void tickRedrawsBothSets();
    void finalScoreIsTheGrandTotal_data();
    void finalScoreIsTheGrandTotal();
    void reactivationRollsBothSets();
    void playAgainStopsTheAnimation();
    void sameScreenAtTheNextGameEnd();
    void gameOverWrapsOntoTwoLines();
    void reviewOpensTheGameJustFinished();
    void captionsShowWhole_data();
    void captionsShowWhole();

private:
    // Raises Timer once, as a second going by would.
    void tick()
    {
        // Invoking the signal by hand would run its slots even on a stopped timer, so the timer
        // must be seen running first. A failed QVERIFY returns from tick() alone, not from the
        // calling test; calls therefore go through STEP.
        QVERIFY(f->timer()->isActive());
        // The connected slots have run by the time this returns, so no real second has to pass and
        // the checks can follow at once.
        QVERIFY(QMetaObject::invokeMethod(f->timer(), "timeout"));
    }

    std::unique_ptr<ProgramFixture> f;
};

void TestGameOver::bothSetsDrawnOnShowing_data()
{
    // clang-format off
    QTest::addColumn<QString>("set0");
    QTest::addColumn<QString>("set1");

    QTest::newRow("different sets")         << "12345" << "65432";
    // The first set lacks a 3 and the second is nothing but 3s, so the two together show all six
    // faces.
    QTest::newRow("every value on one set") << "61524" << "33333";
    // Equal sets cannot show whether the two were swapped; the rows above do that.
    QTest::newRow("equal sets")             << "26262" << "26262";
    // clang-format on
}

void TestGameOver::bothSetsDrawnOnShowing()
{
    QFETCH(QString, set0);
    QFETCH(QString, set1);
    STEP(f->startGame("65432"));
    // Category 13 stays open, so a single scoring completes the sheet. The sheet's Command3 button
    // is then visible and leads to the game-over screen.
    f->fillAllBut(13, {"3", "6", "9", "12", "15", "18", "18", "17", "25", "30", "40", "50", ""});
    STEP(f->scoreAs(f->firstRoll(), "13"));
    QVERIFY(control<QPushButton>(f->sheet(), "Command3")->isVisible());

    // The rolls of the game itself have already moved both counters, so only the change from here
    // on says anything about the activation.
    const std::size_t seeds = f->random.seeds.size();
    const int draws = f->random.draws;
    f->random.queueFaceDigits(set0.toStdString());
    f->random.queueFaceDigits(set1.toStdString());
    STEP(f->press(f->sheet(), "Command3"));

    // One reseed, then two rolls of all five dice, set 0 first.
    QCOMPARE(f->random.seeds.size(), seeds + 1);
    QCOMPARE(f->random.draws, draws + 10);
    QCOMPARE(shownDigits(f->gameOver().dieFaces(0)), set0);
    QCOMPARE(shownDigits(f->gameOver().dieFaces(1)), set1);
    // Both sets are rolled into the same dice state, so after the second roll it holds set 1 and
    // set 0 survives only on the screen.
    QCOMPARE(diceDigits(f->state), set1);

    QCOMPARE(f->active(), &f->gameOver());
    QCOMPARE(formsOnScreen(), QStringList({"back", "ending"}));
    QCOMPARE(f->gameOver().state(), tk::WindowState::Maximised);
    // The window system may hand over the focus a little after the window is shown, hence the
    // retrying comparison.
    QTRY_COMPARE(QApplication::focusWidget(), control<QPushButton>(f->gameOver(), "Command1"));
    // Switched on by the activation, ticking once a second, and not ticked
    // yet: the draws above are the activation's alone.
    QVERIFY(f->timer()->isActive());
    QCOMPARE(f->timer()->interval(), 1000);
    QVERIFY(!f->timer()->isSingleShot());
}

void TestGameOver::tickRedrawsBothSets_data()
{
    // clang-format off
    QTest::addColumn<QString>("set0");
    QTest::addColumn<QString>("set1");

    QTest::newRow("new values")              << "33333" << "61524";
    // These are the faces reachGameOver() has just left on the screen, so here the faces alone
    // could not prove a new roll; the draw count does.
    QTest::newRow("the values shown before") << "12345" << "65432";
    QTest::newRow("sets swapped")            << "65432" << "12345";
    // clang-format on
}

void TestGameOver::tickRedrawsBothSets()
{
    QFETCH(QString, set0);
    QFETCH(QString, set1);
    STEP(f->reachGameOver("65432", "12345", "65432"));
    const QString total = control<QLabel>(f->gameOver(), "gt")->text();

    for (int second = 1; second <= 2; ++second) {
        // Read again on each pass, because a tick adds two reseeds and ten draws. The second pass
        // queues the same faces as the first, so again only the counts show that it rolled.
        const std::size_t seeds = f->random.seeds.size();
        const int draws = f->random.draws;
        f->random.queueFaceDigits(set0.toStdString());
        f->random.queueFaceDigits(set1.toStdString());
        STEP(tick());

        // A reseed before each set's roll.
        QCOMPARE(f->random.seeds.size(), seeds + 2);
        QCOMPARE(f->random.draws, draws + 10);
        QCOMPARE(shownDigits(f->gameOver().dieFaces(0)), set0);
        QCOMPARE(shownDigits(f->gameOver().dieFaces(1)), set1);
        QCOMPARE(diceDigits(f->state), set1);
        QCOMPARE(control<QLabel>(f->gameOver(), "gt")->text(), total);
        QCOMPARE(f->active(), &f->gameOver());
    }
}

void TestGameOver::finalScoreIsTheGrandTotal_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("roll");
    QTest::addColumn<QString>("total");

    // Categories 1..13; the one scored last is played, the others filled.
    QTest::newRow("no bonus")
        << QStringList{"1", "2", "3", "4", "5", "6", "0", "0", "25", "30", "0", "0", ""}
        << 13 << "12345" << "91";
    // The upper cells add up to 63, which brings 35 more; the lower ones add up to 180 and the
    // last roll gives 6+5+4+3+2 = 20, so 63 + 35 + 180 + 20 = 298. The row above has only 21 in
    // the upper cells and gets no bonus: 21 + 55 + 15 = 91.
    QTest::newRow("upper bonus")
        << QStringList{"3", "6", "9", "12", "15", "18", "18", "17", "25", "30", "40", "50", ""}
        << 13 << "65432" << "298";
    // 12346 is no five of a kind, so category 12 takes 0. The total must then read "0" and not
    // stay blank.
    QTest::newRow("nothing scored")
        << QStringList{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "", "0"}
        << 12 << "12346" << "0";
    // The same sheet as "upper bonus" with 1050 in place of 50 in category 12: 298 + 1000 = 1298.
    // It is also the row with four digits to fit into the label.
    QTest::newRow("ten five-of-a-kind bonuses")
        << QStringList{"3", "6", "9", "12", "15", "18", "18", "17", "25", "30", "40", "1050", ""}
        << 13 << "65432" << "1298";
    // Upper cells 105 + 35, lower cells 30+30+25+30+40+30 = 185, and 50 for the five sixes: 140 +
    // 185 + 50 = 375.
    QTest::newRow("last is a five of a kind")
        << QStringList{"5", "10", "15", "20", "25", "30", "30", "30", "25", "30", "40", "", "30"}
        << 12 << "66666" << "375";
    // clang-format on
}

void TestGameOver::finalScoreIsTheGrandTotal()
{
    QFETCH(QStringList, cells);
    QFETCH(int, last);
    QFETCH(QString, roll);
    QFETCH(QString, total);
    STEP(f->startGame(qPrintable(roll)));
    f->fillAllBut(last, cells);
    // The last two arguments are the faces of the two sets rolled when the screen appears. They
    // must not enter the total, which comes from the roll scored before.
    STEP(f->finishGame(last, "11111", "22222"));

    QLabel* gt = control<QLabel>(f->gameOver(), "gt");
    // The sheet is compared before the label, so a wrong sum fails here and a wrong display on the
    // next line.
    QCOMPARE(QString::fromStdString(f->scoreSheet.gt), total);
    QCOMPARE(gt->text(), total);
    const QFontMetrics metrics(gt->font());
    QVERIFY2(metrics.horizontalAdvance(total) <= gt->contentsRect().width(),
             "the final score is cut off");
    // Right of "Your final score was", on its line.
    QLabel* caption = f->control<QLabel>(f->gameOver(), "Label2");
    // Measured to the end of the caption's text and not to the edge of its label, whose box may be
    // wider than the words.
    QVERIFY(gt->geometry().left() >=
            caption->geometry().left() +
                QFontMetrics(caption->font()).horizontalAdvance(caption->text()));
    QCOMPARE(gt->geometry().top(), caption->geometry().top());

    // No faces are queued, since any dice will do: the point is that two redraws leave the total
    // as it was.
    STEP(tick());
    STEP(tick());
    QCOMPARE(gt->text(), total);
}

void TestGameOver::reactivationRollsBothSets()
{
    // The About box, left open behind the first-roll screen, is still on
    // screen behind the game-over screen.
    STEP(f->startGame("65432"));
    STEP(f->clickBarItem(f->firstRoll(), "abt"));
    QCOMPARE(f->active(), &f->forms.about());
    // Clicking the first-roll screen brings it to the front without closing the About box, which
    // is what keeps a second window available at the game's end.
    f->click(f->control(f->firstRoll(), "Label6"));
    QCOMPARE(f->active(), &f->firstRoll());
    f->fillAllBut(13, {"3", "6", "9", "12", "15", "18", "18", "17", "25", "30", "40", "50", ""});
    STEP(f->finishGame(13, "12345", "65432"));
    QCOMPARE(formsOnScreen(), QStringList({"about", "back", "ending"}));

    f->click(f->control(f->forms.about(), "Label1"));
    QCOMPARE(f->active(), &f->forms.about());
    // Losing the activation rolls nothing; set 0 still shows the faces it had.
    QCOMPARE(shownDigits(f->gameOver().dieFaces(0)), QString("12345"));

    const std::size_t seeds = f->random.seeds.size();
    const int draws = f->random.draws;
    f->random.queueFaceDigits("44444");
    f->random.queueFaceDigits("16161");
    // Clicking a label is enough to activate the screen again, and this costs the same one reseed
    // and ten draws as its first showing.
    f->click(f->control(f->gameOver(), "Label2"));
    QCOMPARE(f->active(), &f->gameOver());
    QCOMPARE(f->random.seeds.size(), seeds + 1);
    QCOMPARE(f->random.draws, draws + 10);
    QCOMPARE(shownDigits(f->gameOver().dieFaces(0)), QString("44444"));
    QCOMPARE(shownDigits(f->gameOver().dieFaces(1)), QString("16161"));
    QCOMPARE(diceDigits(f->state), QString("16161"));
    QVERIFY(f->timer()->isActive());
    QCOMPARE(control<QLabel>(f->gameOver(), "gt")->text(), QString("298"));
}

void TestGameOver::playAgainStopsTheAnimation()
{
    STEP(f->reachGameOver("65432", "12345", "65432"));
    STEP(f->press(f->gameOver(), "Command2"));

    QVERIFY(!f->timer()->isActive());
    QVERIFY(f->gameOver().isHidden());
    QCOMPARE(f->active(), &f->forms.title());
    QCOMPARE(formsOnScreen(), QStringList({"Form1", "back"}));
    // The sheet is emptied, while the dice state below keeps the faces of the last set 1 until the
    // next game rolls.
    QCOMPARE(cellsOf(f->scoreSheet), QStringList(19, QString()));
    QCOMPARE(diceDigits(f->state), QString("65432"));

    // The new game puts known faces into the shared state. A timer left running would overwrite
    // them, so the wait below would show up in the draws, the state and the screen.
    STEP(f->startGame("21212"));
    const int draws = f->random.draws;
    // Longer than the animation's second: a tick still running would roll.
    QTest::qWait(1100);
    QCOMPARE(f->random.draws, draws);
    QCOMPARE(diceDigits(f->state), QString("21212"));
    QCOMPARE(shownDigits(f->firstRoll().dieFaces()), QString("21212"));
    QCOMPARE(f->active(), &f->firstRoll());
}

void TestGameOver::sameScreenAtTheNextGameEnd()
{
    STEP(f->reachGameOver("65432", "12345", "65432"));
    QCOMPARE(control<QLabel>(f->gameOver(), "gt")->text(), QString("298"));
    // A QPointer turns null when its object is destroyed, so a screen deleted and built anew is
    // noticed even if it got the same address.
    const QPointer<screens::GameOverScreen> first = &f->gameOver();
    STEP(f->press(f->gameOver(), "Command2"));

    STEP(f->startGame("12345"));
    // Entry 13 is given as "0" but category 13 is still left open, and the roll 12345 scores 15
    // there. The total is then 15, with nothing carried over from the 298 of the first game.
    f->fillAllBut(13, QStringList(13, QStringLiteral("0")));
    // Taken before the last scoring, so the single reseed found below also shows that completing
    // the sheet does not roll another turn.
    const std::size_t seeds = f->random.seeds.size();
    STEP(f->finishGame(13, "55555", "34343"));

    QVERIFY(first);
    QCOMPARE(&f->gameOver(), first.data());
    QCOMPARE(control<QLabel>(f->gameOver(), "gt")->text(), QString("15"));
    QVERIFY(f->timer()->isActive());
    QCOMPARE(f->random.seeds.size(), seeds + 1);
    QCOMPARE(shownDigits(f->gameOver().dieFaces(0)), QString("55555"));
    QCOMPARE(shownDigits(f->gameOver().dieFaces(1)), QString("34343"));
    QCOMPARE(f->gameOver().state(), tk::WindowState::Maximised);
    QCOMPARE(formsOnScreen(), QStringList({"back", "ending"}));
}

namespace {

// The history windows as the screens ask for them.
class HistoryRequests final : public screens::HistoryWindows {
public:
    void openStatistics() override { ++statistics; }
    void openReview(std::vector<pentaro::JournalEntry> game) override
    {
        reviews.push_back(std::move(game));
    }
    int statistics = 0;
    std::vector<std::vector<pentaro::JournalEntry>> reviews;
};

} // namespace

void TestGameOver::reviewOpensTheGameJustFinished()
{
    auto requests = std::make_unique<HistoryRequests>();
    // The reference has to be taken before the move: ownership goes to the forms and the local
    // pointer is null afterwards.
    HistoryRequests& asked = *requests;
    f->forms.useHistoryWindows(std::move(requests));
    STEP(f->reachGameOver("65432", "12345", "65432"));
    auto* end = f->control<QPushButton>(f->gameOver(), "Command1");
    auto* again = f->control<QPushButton>(f->gameOver(), "Command2");
    auto* review = f->control<QPushButton>(f->gameOver(), "review");
    QVERIFY(review && review->isVisible());
    // Keyboard focus starts on Command1 and goes on to Command2 and then review, in the order of
    // the focus chain.
    QCOMPARE(f->gameOver().focusWidget(), end);
    QCOMPARE(end->nextInFocusChain(), again);
    QCOMPARE(again->nextInFocusChain(), review);
    // Clear of every other control, inside the normal size.
    for (QWidget* other : f->gameOver().client()->findChildren<QWidget*>()) {
        // geometry() is relative to the parent, so only visible siblings of the button can be
        // compared with it.
        if (other != review && other->isVisible() &&
            other->parentWidget() == review->parentWidget())
            QVERIFY2(!other->geometry().intersects(review->geometry()),
                     qPrintable(other->objectName()));
    }

    // Copied before the press, so the comparison is with the game as it stood when the review was
    // asked for.
    const std::vector<pentaro::JournalEntry> game = f->journal.currentGame();
    STEP(f->press(f->gameOver(), "review"));
    QCOMPARE(asked.reviews.size(), std::size_t(1));
    QVERIFY(asked.reviews.front() == game);
    QCOMPARE(asked.reviews.front().front().action, pentaro::PlayAction::NewGame);
    QCOMPARE(asked.statistics, 0);
}

void TestGameOver::gameOverWrapsOntoTwoLines()
{
    auto* label = f->control<QLabel>(f->gameOver(), "Label1");
    QVERIFY(label);
    const QRect box = label->contentsRect();

    // Laid out as the label lays it out: word wrap in its own width.
    QTextLayout layout(label->text(), label->font());
    QStringList lines;
    qreal height = 0;
    layout.beginLayout();
    // The width must be set before the line's text range is read, since it decides where the line
    // breaks. createLine() returns an invalid line once the text is used up, which ends the loop.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        lines << label->text().mid(line.textStart(), line.textLength()).trimmed();
        height += line.height();
        // Word wrap does not split a word that is too wide but lets it stick out, so the natural
        // width is checked line by line.
        QVERIFY2(line.naturalTextWidth() <= box.width(), qPrintable(lines.last()));
    }
    layout.endLayout();
    QCOMPARE(lines, QStringList({"Game", "Over"}));
    QVERIFY2(height <= box.height(), "the second line is cut off");
    QVERIFY(label->wordWrap());
    QVERIFY(label->alignment() & Qt::AlignHCenter);

    // And drawn so: two bands of red text, one above the other.
    const QImage image = label->grab().toImage();
    QList<bool> redRows;
    for (int y = 0; y < image.height(); ++y) {
        bool red = false;
        for (int x = 0; x < image.width() && !red; ++x) {
            const QColor c = image.pixelColor(x, y);
            // The thresholds leave out the paler pixels at the smoothed edges of the letters.
            red = c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
        redRows << red;
    }
    int bands = 0;
    // A band starts at a red row with no red row directly above it: rows no, yes, yes, no, yes
    // make two. Text on one line, or lines that touch, would give one.
    for (int y = 0; y < redRows.size(); ++y)
        bands += redRows[y] && (y == 0 || !redRows[y - 1]);
    QCOMPARE(bands, 2);
}

void TestGameOver::captionsShowWhole_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");

    QTest::newRow("score line") << "Label2"   << "Your final score was";
    QTest::newRow("END")        << "Command1" << "&END";
    QTest::newRow("Play Again") << "Command2" << "&Play Again";
    QTest::newRow("Review")     << "review"   << "&Review";
    // clang-format on
}

void TestGameOver::captionsShowWhole()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QWidget* widget = f->control(f->gameOver(), name);
    QVERIFY(widget);

    QRect room;
    QString text;
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // The style gives the area inside the button's frame, which is smaller than the button;
        // initFrom() supplies the size and state it works from.
        room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        text = button->text();
    } else {
        auto* label = qobject_cast<QLabel*>(widget);
        QVERIFY(label);
        room = label->contentsRect();
        text = label->text();
    }
    QCOMPARE(text, caption);
    const QFontMetrics metrics(widget->font());
    // The text of a button still contains the & that marks its shortcut letter, so slightly more
    // width is asked for than is drawn.
    QVERIFY2(metrics.horizontalAdvance(text) <= room.width(), "cut at the side");
    QVERIFY2(metrics.height() <= room.height(), "cut at the top or bottom");
}

QTEST_MAIN(TestGameOver)
#include "tst_game_over.moc"
