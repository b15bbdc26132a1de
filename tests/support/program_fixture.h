// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The whole program for GUI tests: the forms over a generator and a clock
// the test controls, driven through their widgets as the player drives them
// (clicks on named controls, ticks, typing, keys, menu items, close boxes),
// with every modal message box answered and recorded. What the screens show
// is read back through the screen reader. Controls are found by their object
// names through the forms' slots, never through a form's members.
#pragma once

#include "tests/support/control_lookup.h"
#include "tests/support/core_fixtures.h"
#include "tests/support/message_box_answerer.h"
#include "tests/support/quiet_platform.h"
#include "tests/support/screen_reader.h"
#include "tests/support/scripted_sources.h"

#include "screens/about.h"
#include "screens/backdrop.h"
#include "screens/best_play.h"
#include "screens/coach.h"
#include "screens/die_faces.h"
#include "screens/forms.h"
#include "screens/game_over.h"
#include "screens/roll_screens.h"
#include "screens/score_sheet_screen.h"
#include "screens/title.h"
#include "toolkit/program.h"
#include "toolkit/style.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <string_view>
#include <utility>
#include <vector>

// Runs a step made of checks of its own; the test stops where it failed.
#define STEP(call)                                                                                 \
    do {                                                                                           \
        call;                                                                                      \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

namespace pentaro::testing {

// A left click in the middle of the widget, as the player makes it.
inline void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// The mark box of each die, die 1 first.
inline const QStringList markBoxes = {"Check5", "Check1", "Check2", "Check3", "Check4"};

// The program over any generator and clock: the one place the forms are
// made. The generator is built from the arguments given.
template <class Random, class TimeOfDay> struct ProgramOver {
    template <class... RandomArgs>
    explicit ProgramOver(RandomArgs&&... randomArgs)
        : random(std::forward<RandomArgs>(randomArgs)...)
    {
        tk::installFontSubstitutes();
        tk::installFocusMark();
        quietPlatformNotices();
        program.setMessageTitle(QString::fromLatin1(screens::messageTitle));
    }
    ProgramOver(const ProgramOver&) = delete;
    ProgramOver& operator=(const ProgramOver&) = delete;

    Random random;
    TimeOfDay clock;
    GameState state{random, clock};
    ScoreSheet scoreSheet;
    ScriptedWallClock wallClock;
    GameJournal journal{wallClock};
    tk::Program program;
    screens::Forms forms{program, state, scoreSheet, journal};

    screens::FirstRollScreen& firstRoll() { return forms.firstRoll(); }
    screens::SecondRollScreen& secondRoll() { return forms.secondRoll(); }
    screens::ScoreSheetScreen& sheet() { return forms.sheet(); }
    screens::GameOverScreen& gameOver() { return forms.gameOver(); }
    tk::Form* active() const { return program.activeForm(); }

    // Every form now loaded: the title, the backdrop, the two roll screens,
    // the sheet, the game-over screen and the About box, in that order.
    std::vector<tk::Form*> loadedForms() const
    {
        std::vector<tk::Form*> loaded;
        for (tk::Form* f : {static_cast<tk::Form*>(forms.title.ifLoaded()),
                            static_cast<tk::Form*>(forms.backdrop.ifLoaded()),
                            static_cast<tk::Form*>(forms.firstRoll.ifLoaded()),
                            static_cast<tk::Form*>(forms.secondRoll.ifLoaded()),
                            static_cast<tk::Form*>(forms.sheet.ifLoaded()),
                            static_cast<tk::Form*>(forms.gameOver.ifLoaded()),
                            static_cast<tk::Form*>(forms.about.ifLoaded())}) {
            if (f)
                loaded.push_back(f);
        }
        return loaded;
    }
    // The loaded form of that object name ("dice2"), or null.
    tk::Form* form(const QString& name) const
    {
        for (tk::Form* f : loadedForms()) {
            if (f->objectName() == name)
                return f;
        }
        return nullptr;
    }

    template <class W = QWidget> static W* control(const QWidget& form, const QString& name)
    {
        return testing::control<W>(form, name);
    }
    static void click(QWidget* widget) { testing::click(widget); }
};

struct ProgramFixture : ProgramOver<ScriptedRandom, ScriptedClock> {
    ProgramFixture()
    {
        QObject::connect(&program, &tk::Program::activated, &program,
                         [this](tk::Form* f) { activations << f->objectName(); });
        boxes.arm();
    }

    // Every Activate the program raised, in order, by form name.
    QStringList activations;
    // Every message box the game shows is answered with OK and recorded.
    MessageBoxAnswerer boxes{5};

    QTimer* timer() { return control<QTimer>(gameOver(), QStringLiteral("Timer1")); }
    QComboBox* combo() { return control<QComboBox>(sheet(), QStringLiteral("Combo1")); }
    QString activeForm() const { return active() ? active()->objectName() : QString(); }

    // Start-up, then "Go to the Game"; the first roll takes these faces.
    void goToTheGame(std::string_view firstRoll)
    {
        random.queueFaceDigits(firstRoll);
        forms.start();
        click(control<QPushButton>(forms.title(), "Command1"));
    }
    // The same, checking that the first-roll screen came up with them.
    void startGame(const char* roll)
    {
        if (!forms.title.isLoaded())
            forms.start();
        random.queueFaceDigits(roll);
        press(forms.title(), "Command1");
        QCOMPARE(active(), &firstRoll());
        QCOMPARE(diceDigits(state), QString::fromLatin1(roll));
    }

    // One thing the player does, written "form/what":
    //   "dice/Check5"     clicks the control (or the menu bar item) so named;
    //   "dice2/close box" uses the window's close box;
    //   "dice2/Combo1=7"  types the text into the choice box;
    //   "dice2/Combo1#7"  picks the item from the choice box's list.
    void step(const QString& what)
    {
        const qsizetype slash = what.indexOf(u'/');
        tk::Form* target = form(what.left(slash));
        if (!target) {
            QFAIL(qPrintable("no form loaded for " + what));
        }
        const QString rest = what.mid(slash + 1);
        if (rest == "close box") {
            target->close();
        } else if (rest.startsWith("Combo1=")) {
            type(control<QComboBox>(*target, "Combo1"), rest.mid(7));
        } else if (rest.startsWith("Combo1#")) {
            pick(control<QComboBox>(*target, "Combo1"), rest.mid(7));
        } else if (auto* action = target->findChild<QAction*>(rest)) {
            QMenuBar* bar = target->menuBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
        } else if (QWidget* widget = control(*target, rest)) {
            click(widget);
        } else {
            QFAIL(qPrintable("nothing to do for " + what));
        }
    }
    void steps(const QStringList& list)
    {
        for (const QString& what : list) {
            step(what);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Clicks the button of that name on the form; it must be on screen.
    void press(QWidget& form, const char* name)
    {
        QPushButton* button = control<QPushButton>(form, QString::fromLatin1(name));
        QVERIFY(button);
        QVERIFY2(button->isVisible(), name);
        click(button);
    }

    // Ticks the mark boxes of the dice given (1..5) by clicking them.
    static void tick(QWidget& rollScreen, std::initializer_list<int> dice)
    {
        for (const int die : dice)
            click(control<QCheckBox>(rollScreen, markBoxes.at(die - 1)));
    }

    // A key press on the form's focus widget (the form itself if none).
    static void pressKey(QWidget& form, Qt::Key key)
    {
        QWidget* target = form.focusWidget() ? form.focusWidget() : &form;
        QTest::keyClick(target, key);
    }

    // Types as the player does, one key per character, into the line;
    // "\r" is the Enter key, "\b" Backspace.
    static void type(QComboBox* combo, const QString& text)
    {
        QLineEdit* line = combo->lineEdit();
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i) == u'\r') {
                QTest::keyClick(line, Qt::Key_Return);
            } else if (text.at(i) == u'\b') {
                QTest::keyClick(line, Qt::Key_Backspace);
            } else {
                const qsizetype length = text.at(i).isHighSurrogate() ? 2 : 1;
                QTest::sendKeyEvent(QTest::Click, line, Qt::Key_unknown, text.mid(i, length),
                                    Qt::NoModifier);
                i += length - 1;
            }
        }
    }
    // Selects the whole line and deletes it, as the player does.
    static void erase(QComboBox* combo)
    {
        QTest::keyClick(combo->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(combo->lineEdit(), Qt::Key_Backspace);
    }
    // Opens the list and clicks the item.
    static void pick(QComboBox* combo, const QString& item)
    {
        const int row = combo->findText(item, Qt::MatchExactly);
        if (row < 0) {
            QFAIL(qPrintable(item + " is not listed"));
        }
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        const QModelIndex index = view->model()->index(row, 0);
        view->setCurrentIndex(index);
        QTest::keyClick(view, Qt::Key_Return);
    }

    // Opens the bar's menu `menu` and clicks its item `item`, as the
    // player does with the mouse.
    static void chooseMenuItem(tk::Form& form, const char* menu, const char* item)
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
    static void clickBarItem(tk::Form& form, const char* item)
    {
        auto* bar = qobject_cast<QMenuBar*>(form.menuWidget());
        QVERIFY(bar);
        auto* action = bar->findChild<QAction*>(QString::fromLatin1(item));
        QVERIFY(action);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
    }

    // Opens the sheet for scoring straight after a first roll of these dice.
    void scoreFirstRoll(std::string_view dice)
    {
        goToTheGame(dice);
        step("dice/Command3");
    }
    // On a roll screen: Score Your Roll, then the category typed into the
    // choice box and OK.
    void scoreAs(tk::Form& screen, const char* category)
    {
        press(screen, "Command3");
        QCOMPARE(active(), &sheet());
        QLineEdit* edit = combo()->lineEdit();
        edit->clear();
        QTest::keyClicks(edit, QString::fromLatin1(category));
        press(sheet(), "Command1");
    }

    // Fills every category cell but `open` with the text given for it
    // (categories 1..13 in order), as earlier turns would have.
    void fillAllBut(int open, const QStringList& cells)
    {
        for (int n = 1; n <= categoryCount; ++n) {
            if (n != open)
                scoreSheet.category(n) = cells.at(n - 1).toStdString();
        }
        scoreSheet.recomputeTotals();
    }
    // The last turn: the sheet is filled up to `last` already; the turn's
    // roll is scored there, and the finished sheet's Close opens the
    // game-over screen, whose two sets roll `set0` and `set1`.
    void finishGame(int last, const char* set0, const char* set1)
    {
        STEP(scoreAs(firstRoll(), qPrintable(QString::number(last))));
        QVERIFY(scoreSheet.isComplete());
        QVERIFY(control(sheet(), "Command3")->isVisible());
        random.queueFaceDigits(set0);
        random.queueFaceDigits(set1);
        press(sheet(), "Command3");
        QCOMPARE(active(), &gameOver());
    }
    // A game from its start to the game-over screen: twelve categories
    // filled directly, the thirteenth (Chance) scored from `roll`.
    void reachGameOver(const char* roll, const char* set0, const char* set1)
    {
        STEP(startGame(roll));
        fillAllBut(13, {"3", "6", "9", "12", "15", "18", "18", "17", "25", "30", "40", "50", ""});
        finishGame(13, set0, set1);
    }

    // The dice a form's pips picture, die 1 first, as digits; empty when
    // the form is not loaded.
    QString pips(const QString& formName) const
    {
        const tk::Form* shown = form(formName);
        return shown ? shownDigits(*shown) : QString();
    }
    // The ticked mark boxes of a roll screen.
    QStringList ticked(const QString& formName) const
    {
        QStringList names;
        for (const QString& name : markBoxes) {
            if (control<QCheckBox>(*form(formName), name)->isChecked())
                names << name;
        }
        return names;
    }
    // The forms on screen but the backdrop, by object name, in the order
    // of loadedForms().
    QStringList visibleForms() const
    {
        QStringList names;
        for (const tk::Form* f : loadedForms()) {
            if (f != forms.backdrop.ifLoaded() && f->isVisible())
                names << f->objectName();
        }
        return names;
    }

    // The numbers the score sheet's choice box lists.
    QStringList offered()
    {
        QStringList items;
        for (int i = 0; i < combo()->count(); ++i)
            items << combo()->itemText(i);
        return items;
    }
    // What the nineteen value labels show, in the order of cellsOf().
    QStringList shownCells() { return testing::shownCells(sheet()); }
    bool sheetMaximised() { return sheet().state() == tk::WindowState::Maximised; }
    static bool shows(QWidget* widget) { return !widget->isHidden(); }
};

} // namespace pentaro::testing
