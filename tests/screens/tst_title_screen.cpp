// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The start of every game: the backdrop comes up first, then the title
// screen, maximised and active with the focus on "Go to the Game"; a click
// or any character key leaves it for the first roll and destroys it, and
// New Game brings back a fresh one. Keys that type nothing do nothing.
#include "tests/support/program_fixture.h"
#include "tests/support/quiet_platform.h"

#include "screens/backdrop.h"
#include "screens/menus.h"
#include "screens/roll_screens.h"
#include "screens/title.h"

#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QStyle>

#include <map>

using pentaro::testing::control;
using pentaro::testing::ProgramFixture;

namespace {

// Records each form of the program as it is shown, with the number of
// reseeds made by then.
class ShowRecorder : public QObject {
public:
    explicit ShowRecorder(const pentaro::testing::ScriptedRandom& random)
        : random_(random)
    {
        qApp->installEventFilter(this);
    }
    ~ShowRecorder() override { qApp->removeEventFilter(this); }

    QStringList shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<tk::Form*>(watched))
            shown << QStringLiteral("%1 after %2 reseeds")
                         .arg(watched->objectName())
                         .arg(random_.seeds.size());
        return false;
    }

private:
    const pentaro::testing::ScriptedRandom& random_;
};

// The title screen as it must stand whenever it is up: maximised and active
// with the backdrop shown, Command1 the only control taking the focus, and
// holding it.
void checkTitleIsUp(ProgramFixture& game)
{
    QVERIFY(game.forms.title.isLoaded());
    screens::TitleScreen& title = game.forms.title();
    QVERIFY(title.isVisible());
    QVERIFY(title.isActiveForm());
    QCOMPARE(title.state(), tk::WindowState::Maximised);
    QTRY_COMPARE(title.frameGeometry(), QGuiApplication::primaryScreen()->availableGeometry());
    QVERIFY(game.forms.backdrop.isLoaded());
    QVERIFY(game.forms.backdrop().isVisible());
    QCOMPARE(title.focusWidget(), control<QPushButton>(title, "Command1"));
    QVERIFY(QTest::qWaitForWindowActive(&title));
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(title, "Command1"));
    for (const QWidget* w : title.client()->findChildren<QWidget*>())
        QCOMPARE(w->focusPolicy() != Qt::NoFocus, w == control<QPushButton>(title, "Command1"));
}

// The game has left the title: the first roll is up and active with the
// dice rolled, the backdrop behind it, and the title screen unloaded.
void checkFirstRollIsUp(ProgramFixture& game, const QPointer<screens::TitleScreen>& oldTitle)
{
    QVERIFY(!game.forms.title.isLoaded());
    QVERIFY(game.forms.firstRoll.isLoaded());
    QVERIFY(game.forms.firstRoll().isVisible());
    QVERIFY(game.forms.firstRoll().isActiveForm());
    QVERIFY(game.forms.backdrop().isVisible());
    QCOMPARE(game.state.dice(), (std::array<std::int16_t, 5>{3, 1, 4, 1, 5}));
    QCOMPARE(game.state.firstRollCount, 1);
    // The old title is destroyed once its handler has returned.
    QTRY_VERIFY(oldTitle.isNull());
}

} // namespace

class TestTitleScreen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void startShowsTheBackdropThenTheTitle();
    void clickOrCharacterKeyGoesToTheGame_data();
    void clickOrCharacterKeyGoesToTheGame();
    void keysThatTypeNothingDoNothing_data();
    void keysThatTypeNothingDoNothing();
    void newGameBringsAFreshTitle();
    void controlsAsDesigned_data();
    void controlsAsDesigned();
    void captionsKeepTheirBoxes();
};

void TestTitleScreen::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    pentaro::testing::quietPlatformNotices();
}

void TestTitleScreen::startShowsTheBackdropThenTheTitle()
{
    ProgramFixture game;
    ShowRecorder recorder(game.random);
    game.forms.start();
    // The title's Load shows the backdrop and then reseeds; only then is
    // the title itself shown.
    QCOMPARE(recorder.shown, QStringList({"back after 0 reseeds", "Form1 after 1 reseeds"}));
    QCOMPARE(game.random.seeds, std::vector<double>({double(game.clock.now)}));
    QCOMPARE(game.random.draws, 0);
    QVERIFY(!game.forms.backdrop().isActiveForm());
    QCOMPARE(game.forms.backdrop().state(), tk::WindowState::Maximised);
    checkTitleIsUp(game);
    QVERIFY(!game.forms.firstRoll.isLoaded());
}

void TestTitleScreen::clickOrCharacterKeyGoesToTheGame_data()
{
    QTest::addColumn<int>("key"); // 0 for a click on Command1
    QTest::addColumn<QChar>("typed");
    // clang-format off
    QTest::newRow("click on Go to the Game") << 0 << QChar();
    QTest::newRow("letter") << int(Qt::Key_G) << QChar(u'g');
    QTest::newRow("capital letter") << int(Qt::Key_Q) << QChar(u'Q');
    QTest::newRow("digit") << int(Qt::Key_7) << QChar(u'7');
    QTest::newRow("Space") << int(Qt::Key_Space) << QChar(u' ');
    QTest::newRow("Enter") << int(Qt::Key_Return) << QChar(u'\r');
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << QChar(u'\r');
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << QChar(u'\b');
    QTest::newRow("Escape") << int(Qt::Key_Escape) << QChar(u'\x1b');
    // clang-format on
}

void TestTitleScreen::clickOrCharacterKeyGoesToTheGame()
{
    QFETCH(int, key);
    QFETCH(QChar, typed);
    ProgramFixture game;
    game.forms.start();
    QPointer<screens::TitleScreen> title = &game.forms.title();
    QVERIFY(QTest::qWaitForWindowActive(title));
    game.random.queueFaces({3, 1, 4, 1, 5});
    if (key == 0)
        ProgramFixture::click(control<QPushButton>(*title, "Command1"));
    else
        // Sent where the player types: the widget holding the focus.
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(key), QString(typed),
                            typed.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
    checkFirstRollIsUp(game, title);
}

void TestTitleScreen::keysThatTypeNothingDoNothing_data()
{
    QTest::addColumn<int>("key");
    // clang-format off
    QTest::newRow("Left") << int(Qt::Key_Left);
    QTest::newRow("Right") << int(Qt::Key_Right);
    QTest::newRow("Up") << int(Qt::Key_Up);
    QTest::newRow("Down") << int(Qt::Key_Down);
    QTest::newRow("F1") << int(Qt::Key_F1);
    QTest::newRow("F5") << int(Qt::Key_F5);
    QTest::newRow("F12") << int(Qt::Key_F12);
    QTest::newRow("Shift alone") << int(Qt::Key_Shift);
    // clang-format on
}

void TestTitleScreen::keysThatTypeNothingDoNothing()
{
    QFETCH(int, key);
    ProgramFixture game;
    game.forms.start();
    screens::TitleScreen& title = game.forms.title();
    QVERIFY(QTest::qWaitForWindowActive(&title));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCoreApplication::processEvents();
    QVERIFY(!game.forms.firstRoll.isLoaded());
    QCOMPARE(game.random.draws, 0);
    checkTitleIsUp(game);
}

void TestTitleScreen::newGameBringsAFreshTitle()
{
    ProgramFixture game;
    game.forms.start();
    QPointer<screens::TitleScreen> first = &game.forms.title();
    const QPointer<screens::Backdrop> backdrop = &game.forms.backdrop();
    game.random.queueFaces({3, 1, 4, 1, 5});
    ProgramFixture::click(control<QPushButton>(*first, "Command1"));
    checkFirstRollIsUp(game, first);

    const std::size_t seeds = game.random.seeds.size();
    ShowRecorder recorder(game.random);
    screens::newGame(game.forms);
    // A new title object, whose Load reseeded once more; the backdrop is
    // the one from the start, never hidden.
    QPointer<screens::TitleScreen> second = &game.forms.title();
    QVERIFY(first.isNull());
    QCOMPARE(game.random.seeds.size(), seeds + 1);
    QCOMPARE(recorder.shown,
             QStringList({QStringLiteral("Form1 after %1 reseeds").arg(seeds + 1)}));
    QCOMPARE(&game.forms.backdrop(), backdrop.data());
    QVERIFY(!game.forms.firstRoll().isVisible());
    checkTitleIsUp(game);

    // And it leaves for the game as the first one did.
    game.random.queueFaces({3, 1, 4, 1, 5});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N);
    checkFirstRollIsUp(game, second);
}

void TestTitleScreen::controlsAsDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("at"); // twips
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QColor>("colour"); // invalid: the window text colour
    // clang-format off
    // Where the design puts a box is checked for a few: the largest caption,
    // the author beside "Created By:", and the one button. Every box's
    // caption fits, and no box moves: captionsKeepTheirBoxes.
    QTest::newRow("Welcome") << "Label1" << "Welcome" << QRect(2400, 480, 4812, 1212)
        << 60.0 << true << false << QColor(255, 0, 0);
    QTest::newRow("To") << "Label2" << "To" << QRect()
        << 34.5 << true << false << QColor(0, 128, 0);
    QTest::newRow("game name") << "Label3" << "Pentaro" << QRect()
        << 69.0 << true << false << QColor(0, 0, 255);
    QTest::newRow("version") << "Label7" << "Ver. 3.0 " << QRect()
        << 9.75 << true << false << QColor(0, 128, 128);
    QTest::newRow("Created By") << "Label4" << "Created By:" << QRect()
        << 12.0 << false << false << QColor();
    QTest::newRow("author") << "Label5" << "Pentaro Team" << QRect(4320, 4800, 1935, 495)
        << 18.0 << true << true << QColor();
    QTest::newRow("Go to the Game") << "Command1" << "&Go to the Game"
        << QRect(3000, 5400, 1575, 615) << 8.25 << true << false << QColor();
    // clang-format on
}

void TestTitleScreen::controlsAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, at);
    QFETCH(qreal, points);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QColor, colour);
    ProgramFixture game;
    game.forms.start();
    screens::TitleScreen& title = game.forms.title();
    QCOMPARE(title.palette().color(QPalette::Window), QColor(255, 255, 0));
    QWidget* control = game.control(title, name);
    QVERIFY(control);
    const auto* label = qobject_cast<QLabel*>(control);
    const auto* button = qobject_cast<QPushButton*>(control);
    QCOMPARE(label ? label->text() : button->text(), caption);

    // A box may widen for its caption; it never moves or changes height.
    if (at.isValid()) {
        const tk::TwipsRect box{at.x(), at.y(), at.width(), at.height()};
        QCOMPARE(control->pos(), box.topLeft());
        QCOMPARE(control->height(), box.size().height());
        QVERIFY(control->width() >= box.size().width());
    }

    QCOMPARE(control->font().pointSizeF(), points);
    QCOMPARE(control->font().bold(), bold);
    QCOMPARE(control->font().italic(), italic);
    if (label) {
        const QColor windowText = title.palette().color(QPalette::Text);
        QCOMPARE(label->palette().color(QPalette::WindowText),
                 colour.isValid() ? colour : windowText);
        // No border and no background of its own: the yellow shows through.
        QCOMPARE(label->frameShape(), QFrame::NoFrame);
        QVERIFY(!label->autoFillBackground());
    }
}

// Every caption on the title shows whole in its box, and every box stands
// where it stood on the first title when New Game brings a fresh one.
void TestTitleScreen::captionsKeepTheirBoxes()
{
    ProgramFixture game;
    game.forms.start();
    const auto boxesOf = [](const screens::TitleScreen& title) {
        std::map<QString, QRect> boxes;
        for (const QWidget* w : title.client()->findChildren<QWidget*>()) {
            if (qobject_cast<const QLabel*>(w) || qobject_cast<const QPushButton*>(w))
                boxes[w->objectName()] = w->geometry();
        }
        return boxes;
    };
    const std::map<QString, QRect> first = boxesOf(game.forms.title());
    QCOMPARE(first.size(), std::size_t(7));
    for (const auto& [name, box] : first) {
        const QWidget* control = game.control(game.forms.title(), name);
        const auto* label = qobject_cast<const QLabel*>(control);
        const int room =
            label ? label->contentsRect().width()
                  : control->width() - 2 * control->style()->pixelMetric(QStyle::PM_ButtonMargin);
        const QString caption = pentaro::testing::captionOf(game.forms.title(), name);
        const int needed = control->fontMetrics().horizontalAdvance(caption);
        QVERIFY2(needed <= room, qPrintable(QStringLiteral("%1 (%2) needs %3 pixels, has %4")
                                                .arg(name, caption)
                                                .arg(needed)
                                                .arg(room)));
    }

    game.random.queueFaces({3, 1, 4, 1, 5});
    ProgramFixture::click(control<QPushButton>(game.forms.title(), "Command1"));
    screens::newGame(game.forms);
    QVERIFY(game.forms.title.isLoaded());
    const std::map<QString, QRect> fresh = boxesOf(game.forms.title());
    for (const auto& [name, box] : first)
        QCOMPARE(fresh.at(name), box);
}

QTEST_MAIN(TestTitleScreen)
#include "tst_title_screen.moc"
