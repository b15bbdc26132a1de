// The game driven through its widgets as the player drives it: clicks on
// named controls, ticks, menu items, close boxes, typing and picking in the
// choice box; and what the screens show read back from their widgets (pips
// as die values, value labels as cell texts, which forms are up).
#pragma once

#include "tests/support/quiet_platform.h"

#include "tests/support/core_fixtures.h"
#include "tests/support/game_fixture.h"

#include "screens/about.h"
#include "screens/game_over.h"
#include "screens/roll_screens.h"
#include "screens/score_sheet_screen.h"
#include "screens/title.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

#include <array>
#include <string_view>

namespace pentaro::testing {

// The value labels of the score sheet, in the order of cellsOf().
inline const QStringList valueLabelNames = {
    "one", "two",     "three",  "four", "five",  "six",    "kind3",  "kind4", "full", "sst",
    "lst", "pentaro", "chance", "Tot",  "bonus", "upp(0)", "upp(1)", "lt",    "gt"};

// The die each mark box marks, die 1 first.
inline const QStringList markBoxes = {"Check5", "Check1", "Check2", "Check3", "Check4"};

// The die value that a set of visible pip slots pictures: '0' for a blank
// face, '?' for a picture that is no die value.
inline QChar dieValueOf(const QList<int>& shownSlots)
{
    static const std::array<QList<int>, 6> pictures = {
        {{7}, {1, 6}, {3, 4, 7}, {1, 3, 4, 6}, {1, 3, 4, 6, 7}, {1, 2, 3, 4, 5, 6}}};
    if (shownSlots.isEmpty())
        return u'0';
    for (std::size_t v = 0; v < pictures.size(); ++v) {
        if (pictures[v] == shownSlots)
            return QChar(u'1' + static_cast<char16_t>(v));
    }
    return u'?';
}

struct PlayFixture : GameFixture {
    PlayFixture()
    {
        QObject::connect(&program, &tk::Program::activated, &program,
                         [this](tk::Form* form) { activations << form->objectName(); });
    }

    // Every Activate the program raised, in order, by form name.
    QStringList activations;
    // Every message box the game shows is answered with OK and recorded, so
    // that no test ever waits on one.
    MessageBoxAnswerer boxes;

    // The loaded form of that name, or null.
    tk::Form* form(const QString& name) const
    {
        if (name == "Form1")
            return forms.Form1.ifLoaded();
        if (name == "dice")
            return forms.dice.ifLoaded();
        if (name == "dice1")
            return forms.dice1.ifLoaded();
        if (name == "dice2")
            return forms.dice2.ifLoaded();
        if (name == "ending")
            return forms.ending.ifLoaded();
        if (name == "about")
            return forms.about.ifLoaded();
        return nullptr;
    }

    // Start-up, then "Go to the Game"; the first roll takes these faces.
    void goToTheGame(std::string_view firstRoll)
    {
        random.queueFaceDigits(firstRoll);
        forms.start();
        click(control<QPushButton>(forms.Form1(), "Command1"));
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

    // The dice a form's pips picture, die 1 first, as digits.
    QString pips(const QString& formName) const
    {
        tk::Form* shown = form(formName);
        if (!shown)
            return {};
        QString digits;
        for (const char letter : std::string_view("abcde")) {
            QList<int> visible;
            for (int slot = 1; slot <= 7; ++slot) {
                const QString name = QStringLiteral("%1%2").arg(QLatin1Char(letter)).arg(slot);
                if (auto* pip = control(*shown, name); pip && !pip->isHidden())
                    visible << slot;
            }
            digits += dieValueOf(visible);
        }
        return digits;
    }

    // The forms on screen, in a fixed order; the backdrop is always there.
    QStringList visibleForms() const
    {
        QStringList names;
        for (const char* name : {"Form1", "dice", "dice1", "dice2", "ending", "about"}) {
            if (tk::Form* f = form(name); f && f->isVisible())
                names << name;
        }
        return names;
    }

    QString activeForm() const
    {
        return program.activeForm() ? program.activeForm()->objectName() : QString();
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

    // Opens the sheet for scoring straight after a first roll of these dice.
    void scoreFirstRoll(std::string_view dice)
    {
        goToTheGame(dice);
        step("dice/Command3");
    }

    screens::ScoreSheetScreen& sheetScreen() { return forms.dice2(); }
    QComboBox* combo() { return forms.dice2().Combo1; }
    QStringList comboItems()
    {
        QStringList items;
        for (int i = 0; i < combo()->count(); ++i)
            items << combo()->itemText(i);
        return items;
    }
    // What the nineteen value labels show, in the order of cellsOf().
    QStringList shownCells()
    {
        QStringList texts;
        for (const QString& name : valueLabelNames)
            texts << control<QLabel>(sheetScreen(), name)->text();
        return texts;
    }
    bool sheetMaximised() { return sheetScreen().state() == tk::WindowState::Maximised; }
    bool shows(QWidget* widget) const { return !widget->isHidden(); }
};

} // namespace pentaro::testing
