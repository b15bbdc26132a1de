// The whole program for the tests of a game's end, the menus and the About
// box: the moves that lead there through the real widgets (the title's
// "Go to the Game", Score Your Roll, the sheet's OK and game-end Close, menu
// items opened from their bars), the dice a die face set shows read back
// from its pips, and which forms are on screen.
#pragma once

#include "tests/support/quiet_platform.h"

#include "tests/support/core_fixtures.h"
#include "tests/support/game_fixture.h"

#include "screens/about.h"
#include "screens/backdrop.h"
#include "screens/die_faces.h"
#include "screens/game_over.h"
#include "screens/roll_screens.h"
#include "screens/score_sheet_screen.h"
#include "screens/title.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <algorithm>

// Runs a step made of checks of its own; the test stops where it failed.
#define STEP(call)                                                                                 \
    do {                                                                                           \
        call;                                                                                      \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

namespace pentaro::testing {

// The value a face shows, read from its visible pips: 0 for a blank face,
// -1 for pips that make no value's pattern.
inline int shownValue(const screens::DieFaceSet& set, int k)
{
    std::vector<int> shown;
    for (int s = 1; s <= 7; ++s) {
        if (!set.pip(k, s)->isHidden())
            shown.push_back(s);
    }
    if (shown.empty())
        return 0;
    for (int v = 1; v <= 6; ++v) {
        std::vector<int> pattern = screens::pipPattern(v);
        std::sort(pattern.begin(), pattern.end());
        if (pattern == shown)
            return v;
    }
    return -1;
}

// The five faces as digits, die 1 first ("0" blank, "?" not a value).
inline QString shownDigits(const screens::DieFaceSet& set)
{
    QString digits;
    for (int k = 1; k <= 5; ++k) {
        const int v = shownValue(set, k);
        digits += v < 0 ? QStringLiteral("?") : QString::number(v);
    }
    return digits;
}

// The names of the program's forms now on screen, sorted.
inline QStringList visibleForms()
{
    QStringList names;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<tk::Form*>(widget) && widget->isVisible())
            names << widget->objectName();
    }
    names.sort();
    return names;
}

// The names of the nineteen value labels of the score sheet.
inline const QStringList sheetValueLabels = {
    "one", "two",     "three",  "four", "five",  "six",    "kind3",  "kind4", "full", "sst",
    "lst", "pentaro", "chance", "Tot",  "bonus", "upp(0)", "upp(1)", "lt",    "gt"};

struct EndingFixture : GameFixture {
    EndingFixture() { quietPlatformNotices(); }

    screens::FirstRollScreen& dice() { return forms.dice(); }
    screens::SecondRollScreen& dice1() { return forms.dice1(); }
    screens::ScoreSheetScreen& dice2() { return forms.dice2(); }
    screens::GameOverScreen& ending() { return forms.ending(); }
    QTimer* timer() { return control<QTimer>(ending(), QStringLiteral("Timer1")); }
    tk::Form* active() const { return program.activeForm(); }

    // The numbers the score sheet's choice box lists.
    QStringList offered()
    {
        QStringList items;
        for (int i = 0; i < dice2().Combo1->count(); ++i)
            items << dice2().Combo1->itemText(i);
        return items;
    }

    // What the sheet's nineteen value labels show.
    QStringList valueLabels()
    {
        QStringList texts;
        for (const QString& name : sheetValueLabels) {
            QLabel* label = control<QLabel>(dice2(), name);
            texts << (label ? label->text() : QStringLiteral("<none>"));
        }
        return texts;
    }

    // Clicks the button of that name on the form.
    void press(QWidget& form, const char* name)
    {
        QPushButton* button = control<QPushButton>(form, QString::fromLatin1(name));
        QVERIFY(button);
        QVERIFY2(button->isVisible(), name);
        click(button);
    }

    // Opens the bar's menu `menu` and clicks its item `item`, as the
    // player does with the mouse.
    void chooseMenuItem(tk::Form& form, const char* menu, const char* item)
    {
        auto* bar = qobject_cast<QMenuBar*>(form.menuWidget());
        QVERIFY(bar);
        auto* list = bar->findChild<QMenu*>(QString::fromLatin1(menu));
        QVERIFY(list);
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(list->menuAction()).center());
        QTRY_VERIFY(list->isVisible());
        auto* action = list->findChild<QAction*>(QString::fromLatin1(item));
        QVERIFY(action);
        QTest::mouseClick(list, Qt::LeftButton, {}, list->actionGeometry(action).center());
        QTRY_VERIFY(!list->isVisible());
    }

    // Clicks an item that stands on the bar itself, like About...
    void clickBarItem(tk::Form& form, const char* item)
    {
        auto* bar = qobject_cast<QMenuBar*>(form.menuWidget());
        QVERIFY(bar);
        auto* action = bar->findChild<QAction*>(QString::fromLatin1(item));
        QVERIFY(action);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
    }

    // Start-up, then "Go to the Game": the first-roll screen rolls `roll`.
    void startGame(const char* roll)
    {
        if (!forms.Form1.isLoaded())
            forms.start();
        random.queueFaceDigits(roll);
        press(forms.Form1(), "Command1");
        QCOMPARE(active(), &dice());
        QCOMPARE(diceDigits(state), QString::fromLatin1(roll));
    }

    // Fills every category cell but `open` with the text given for it
    // (categories 1..13 in order), as earlier turns would have.
    void fillAllBut(int open, const QStringList& cells)
    {
        for (int n = 1; n <= categoryCount; ++n) {
            if (n != open)
                sheet.category(n) = cells.at(n - 1).toStdString();
        }
        sheet.recomputeTotals();
    }

    // On a roll screen: Score Your Roll, then the category typed into the
    // choice box and OK.
    void scoreAs(screens::RollScreen& screen, const char* category)
    {
        press(screen, "Command3");
        QCOMPARE(active(), &dice2());
        QLineEdit* edit = dice2().Combo1->lineEdit();
        edit->clear();
        QTest::keyClicks(edit, QString::fromLatin1(category));
        press(dice2(), "Command1");
    }

    // The last turn: the sheet is filled up to `last` already; the turn's
    // roll is scored there, and the finished sheet's Close opens the
    // game-over screen, whose two sets roll `set0` and `set1`.
    void finishGame(int last, const char* set0, const char* set1)
    {
        STEP(scoreAs(dice(), qPrintable(QString::number(last))));
        QVERIFY(sheet.isComplete());
        QVERIFY(dice2().Command3->isVisible());
        random.queueFaceDigits(set0);
        random.queueFaceDigits(set1);
        press(dice2(), "Command3");
        QCOMPARE(active(), &ending());
    }

    // A game from its start to the game-over screen: twelve categories
    // filled directly, the thirteenth (Chance) scored from `roll`.
    void reachGameOver(const char* roll, const char* set0, const char* set1)
    {
        STEP(startGame(roll));
        fillAllBut(13, {"3", "6", "9", "12", "15", "18", "18", "17", "25", "30", "40", "50", ""});
        finishGame(13, set0, set1);
    }
};

} // namespace pentaro::testing
