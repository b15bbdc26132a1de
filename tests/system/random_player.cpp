// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The random player. Mouse and keys go in through the forms' windows, as the
// window system delivers them: a click lands on whatever control is at that
// spot, a key on whichever control of the window has the focus.
#include "tests/system/random_player.h"

#include "tests/system/game_watch.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTimerEvent>
#include <QWindow>

#include <numeric>

namespace pentaro::exerciser {

namespace {

// Keys beyond the letters and digits. Alt, F4 and F10 are left out: they
// open menus and drop-down lists, which the player would have to close. Up
// and Down open the choice box's list too, and the player closes it at once.
struct Stroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // UTF-16 text delivered along with the key, ended by a null because addKeys reads it with
    // QString::fromUtf16; empty for keys that produce no character.
    const char16_t* text;
    const char* name;
};

// addKeys draws a row evenly, sizing the draw with std::size, so a new row needs no other change
// but makes the others rarer. Rows with Qt::Key_unknown reach the program through their text
// alone.
const Stroke strokes[] = {
    {Qt::Key_Space, {}, u" ", "Space"},
    {Qt::Key_Return, {}, u"\r", "Return"},
    {Qt::Key_Enter, Qt::KeypadModifier, u"\r", "Enter"},
    {Qt::Key_Backspace, {}, u"\b", "Backspace"},
    {Qt::Key_Escape, {}, u"\x1b", "Escape"},
    {Qt::Key_Tab, {}, u"\t", "Tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, u"", "Shift+Tab"},
    {Qt::Key_Left, {}, u"", "Left"},
    {Qt::Key_Right, {}, u"", "Right"},
    {Qt::Key_Up, {}, u"", "Up"},
    {Qt::Key_Down, {}, u"", "Down"},
    {Qt::Key_Home, {}, u"", "Home"},
    {Qt::Key_End, {}, u"", "End"},
    {Qt::Key_PageDown, {}, u"", "PageDown"},
    {Qt::Key_F1, {}, u"", "F1"},
    {Qt::Key_F2, {}, u"", "F2"},
    {Qt::Key_Shift, Qt::ShiftModifier, u"", "Shift"},
    {Qt::Key_Control, Qt::ControlModifier, u"", "Control"},
    {Qt::Key_Delete, {}, u"\x7f", "Delete"},
    {Qt::Key_Eacute, {}, u"\u00e9", "e-acute"},
    {Qt::Key_unknown, {}, u"\u20ac", "euro"},
    {Qt::Key_unknown, {}, u"\uff17", "fullwidth 7"},
};

// Choice texts that name no category, or name one oddly.
const QString oddTexts[] = {
    QString(),
    QStringLiteral("0"),
    QStringLiteral("07"),
    QStringLiteral(" 7"),
    QStringLiteral("7 "),
    QStringLiteral("14"),
    QStringLiteral("1 "),
    QStringLiteral("+1"),
    QStringLiteral("-1"),
    QStringLiteral("1e1"),
    QStringLiteral("100"),
    QStringLiteral("Chance"),
    QStringLiteral("\u0663"),
    QStringLiteral("\uff17"),
    QStringLiteral("1\u0663"),
    QStringLiteral("\u00e9\u00df"),
    QString(60, u'9'),
    QString(5000, u'1'),
};

// How often the player goes for a control, by form and name.
double clickWeight(const QString& form, const QWidget& control)
{
    const QString name = control.objectName();
    // Check boxes count as buttons here, since QCheckBox derives from QAbstractButton; what is
    // left is labels.
    const bool button = qobject_cast<const QAbstractButton*>(&control) != nullptr;
    if (!button) {
        // Labels on this form whose names start with Label get eight times the weight of other
        // labels, apart from the three named ones.
        const bool sheetChoice = form == u"dice2" && name.startsWith(u"Label") &&
                                 name != u"Label22" && name != u"Label10" && name != u"Label13";
        return sheetChoice ? 0.4 : 0.05;
    }
    if (form == u"Form1")
        return 10;
    if (form == u"ending")
        return name == u"Command1" ? 0.08 : 1.5;
    if (form == u"about")
        return 2;
    if (form == u"dice2")
        return name == u"Command1" ? 8 : name == u"Command2" ? 3 : 4;
    // Asked only after the forms above, so a check box on one of those takes its form's weight,
    // not this one.
    if (qobject_cast<const QCheckBox*>(&control))
        return 3;
    return name == u"Command1" ? 6 : name == u"Command2" ? 1.5 : 3;
}

// The middle of a control, in its form's window.
QPoint centreIn(const tk::Form& form, const QWidget& control)
{
    // The result is in the form's coordinates because clicks are sent to the form's window handle.
    // The form must be an ancestor of the control, as mapTo requires.
    return control.mapTo(&form, control.rect().center());
}

QString describe(const QWidget& control)
{
    QString caption;
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        caption = button->text();
    else if (const auto* label = qobject_cast<const QLabel*>(&control))
        caption = label->text();
    return QStringLiteral("%1/%2 \"%3\"")
        .arg(control.window()->objectName(), control.objectName(), caption);
}

QString shortText(const QString& text)
{
    // Keeps labels and faults readable: 12 characters or fewer pass unchanged, while 5000 ones
    // become "11111111... (5000 chars)".
    return text.size() > 12 ? QStringLiteral("%1... (%2 chars)").arg(text.left(8)).arg(text.size())
                            : text;
}

// Types text into the window's focused control, one character a key.
void typeInto(QWindow* window, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString unit(text.at(i));
        // A surrogate pair goes out as one key, since half of it alone is no character. The
        // increment consumes the low half so that the loop doesn't send it again.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size())
            unit += text.at(++i);
        const QChar c = unit.front();
        // Qt's codes for ASCII letters and digits equal their uppercase character codes, so 'b'
        // gives 0x42, Qt::Key_B. The 0x80 limit is needed because a fullwidth 7 also passes
        // isLetterOrNumber. Everything else but the space travels as an unknown key with its text.
        const Qt::Key key = c == u' ' ? Qt::Key_Space
                            : c.unicode() < 0x80 && c.isLetterOrNumber()
                                ? Qt::Key(c.toUpper().unicode())
                                : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, window, key, unit, Qt::NoModifier);
    }
}

} // namespace

// The choices all draw on this one generator, so repeating a run takes the same seed and the same
// draws in the same order. An extra draw anywhere shifts every later one.
RandomPlayer::RandomPlayer(std::uint64_t seed)
    : rng_(splitMix64(seed))
{
}

// Lists a form's controls and actions once and reuses the list on later turns. The reference
// points into cache_, and the next call may move or erase its entry, so use it up before calling
// again.
const RandomPlayer::FormControls& RandomPlayer::controlsOf(tk::Form& form)
{
    // Entries of destroyed forms would otherwise pile up, as their null pointers never match a
    // form again.
    std::erase_if(cache_, [](const FormControls& c) { return c.form.isNull(); });
    for (const FormControls& c : cache_) {
        if (c.form == &form)
            return c;
    }
    FormControls entry{&form, {}, {}};
    // Only direct children of the client area are taken, so their geometry can be compared with
    // the client's rectangle in addClicks. The choice box is neither button nor label; addTyping
    // handles it.
    for (QObject* child : form.client()->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<tk::Label*>(widget))
            entry.controls.emplace_back(widget);
    }
    // Actions are searched for at any depth, and unnamed ones are dropped because addMenus weighs
    // and labels them by name.
    for (QAction* action : form.findChildren<QAction*>()) {
        if (!action->objectName().isEmpty())
            entry.actions.emplace_back(action);
    }
    cache_.push_back(std::move(entry));
    return cache_.back();
}

Action RandomPlayer::act(SeededGame& game)
{
    // Rebuilt for each action, because the choices hold raw pointers to forms, controls and timers
    // that are only good for the program as it stands now. Just one of them is run, before control
    // returns to the caller.
    std::vector<Choice> choices;
    for (tk::Form* form : shownForms(game.forms)) {
        addClicks(game, *form, choices);
        addMenus(game, *form, choices);
    }
    addKeys(game, choices);
    addTyping(game, choices);
    addPresses(game, choices);
    addCloses(game, choices);
    addTick(game, choices);
    // Offered whatever the program shows, so the list is never empty and the total weight never
    // zero.
    choices.push_back({0.5, QStringLiteral("let events run"), [](QString&) { return QString(); }});

    const double total =
        std::accumulate(choices.begin(), choices.end(), 0.0,
                        [](double sum, const Choice& c) { return sum + c.weight; });
    // Walks the weights until the pick falls below zero. With weights 10, 8 and 0.5 the total is
    // 18.5; a unit of 0.6 gives 11.1, then 1.1, then -6.9, which chooses the second.
    double pick = unit() * total;
    // Rounding in the subtractions could leave the pick at zero or just above after the last
    // weight; the last choice then stands.
    const Choice* chosen = &choices.back();
    for (const Choice& choice : choices) {
        pick -= choice.weight;
        if (pick < 0) {
            chosen = &choice;
            break;
        }
    }
    Action action{chosen->label, {}};
    // Run receives the copied label by reference and may append what it picked or typed, so the
    // label is complete only after this call.
    action.fault = chosen->run(action.label);
    return action;
}

void RandomPlayer::addClicks(const SeededGame&, tk::Form& form, std::vector<Choice>& choices)
{
    const QRect inView = form.client()->rect();
    for (const QPointer<QWidget>& control : controlsOf(form).controls) {
        // A control beyond the window's edge is out of the player's reach.
        if (!control || !control->isVisible() || !control->isEnabled() ||
            !control->geometry().intersects(inView))
            continue;
        QWidget* widget = control.data();
        choices.push_back({clickWeight(form.objectName(), *widget),
                           QStringLiteral("click %1").arg(describe(*widget)),
                           [&form, widget](QString&) {
                               QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                                                 centreIn(form, *widget));
                               return QString();
                           }});
    }
}

void RandomPlayer::addMenus(SeededGame& game, tk::Form& form, std::vector<Choice>& choices)
{
    for (const QPointer<QAction>& action : controlsOf(form).actions) {
        if (!action)
            continue;
        const QString name = action->objectName();
        // The game of one: its rules are what the watch checks, and a match
        // plays by others (tests/screens/tst_match_play drives matches).
        if (name == u"newMatch" || name == u"standings")
            continue;
        // Two of the items are kept rare so that games are usually played on: exit comes up about
        // once for every 53 picks of an ordinary item.
        const double weight = name == u"ng" ? 0.05 : name == u"exit" ? 0.015 : 0.8;
        QAction* item = action.data();
        choices.push_back({weight, QStringLiteral("menu %1/%2").arg(form.objectName(), name),
                           [&game, &form, item](QString&) {
                               // Reaching the menu bar of a window in the back first brings
                               // that window forward.
                               if (game.program.activeForm() != &form)
                                   QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                                                     form.client()->mapTo(&form, QPoint(1, 1)));
                               // The click above already runs program code, so whether the program
                               // still goes on is asked again before the item is triggered.
                               if (!game.program.ended())
                                   item->trigger();
                               return QString();
                           }});
    }
}

void RandomPlayer::addKeys(SeededGame& game, std::vector<Choice>& choices)
{
    tk::Form* active = game.program.activeForm();
    if (!active)
        return;
    QString text;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    QString name;
    // Three in ten keys are letters, two in ten digits and five in ten come from the strokes
    // table. The key is drawn while the choices are built, so it uses up random numbers even when
    // another action wins.
    const int kind = below(10);
    if (kind < 3) {
        const char16_t letter = static_cast<char16_t>(u'a' + below(26));
        // One letter in four is shifted. A letter draw of 2 gives 'c' and Qt::Key_C; with shift
        // the text becomes 'C' and the key stays the same.
        const bool shift = below(4) == 0;
        text = QString(QChar(shift ? letter - u'a' + u'A' : letter));
        key = Qt::Key(Qt::Key_A + (letter - u'a'));
        modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;
        name = text;
    } else if (kind < 5) {
        const int digit = below(10);
        text = QString::number(digit);
        key = Qt::Key(Qt::Key_0 + digit);
        name = text;
    } else {
        const Stroke& stroke = strokes[below(std::size(strokes))];
        text = QString::fromUtf16(stroke.text);
        key = stroke.key;
        modifiers = stroke.modifiers;
        name = QString::fromLatin1(stroke.name);
    }
    choices.push_back(
        {8, QStringLiteral("key %1 on %2").arg(name, active->objectName()),
         [active, key, text, modifiers](QString&) {
             QTest::sendKeyEvent(QTest::Click, active->windowHandle(), key, text, modifiers);
             // An arrow opens the choice box's list: the player
             // picks the item under the arrow (Down) or leaves
             // the list as it was (Up).
             if (QWidget* list = QApplication::activePopupWidget())
                 QTest::keyClick(list->focusWidget() ? list->focusWidget() : list,
                                 key == Qt::Key_Down ? Qt::Key_Return : Qt::Key_Escape);
             return QString();
         }});
}

QString RandomPlayer::chooseText(const SeededGame& game)
{
    // The sheet must be loaded, which addTyping has checked, and the box already focused, since
    // focusing can refill the list read below.
    const auto* sheet = game.forms.sheet.ifLoaded();
    if (fiveOfAKind(game.state.dice()) && below(10) < 7)
        return QStringLiteral("12");
    // Of twenty draws, fourteen take a listed item, two a number from 1 to categoryCount and four
    // an odd text. With an empty list the first fourteen fall through to the number.
    const int kind = below(20);
    const QComboBox* combo = control<QComboBox>(*sheet, "Combo1");
    if (kind < 14 && combo->count() > 0)
        return combo->itemText(below(combo->count()));
    if (kind < 16)
        return QString::number(1 + below(categoryCount));
    return oddTexts[below(std::size(oddTexts))];
}

void RandomPlayer::addTyping(SeededGame& game, std::vector<Choice>& choices)
{
    auto* sheet = game.forms.sheet.ifLoaded();
    if (!sheet || !sheet->isVisible())
        return;
    // A maximised sheet makes typing 4.5 times as likely as otherwise, 18 against 4.
    const bool scoring = sheet->state() == tk::WindowState::Maximised;
    // Drawn here rather than in the action because the label needs it. An empty list still leads
    // to typing, even under the label "pick".
    const bool pickFromList = below(3) == 0;
    choices.push_back({scoring ? 18.0 : 4.0,
                       QStringLiteral("%1 in the choice box").arg(pickFromList ? "pick" : "type"),
                       [this, &game, sheet, pickFromList](QString& label) {
                           focusChoiceBox(game, *sheet);
                           auto* combo = control<QComboBox>(*sheet, "Combo1");
                           if (pickFromList && combo->count() > 0) {
                               combo->setCurrentIndex(below(combo->count()));
                               label += QStringLiteral(" \"%1\"").arg(combo->currentText());
                               return QString();
                           }
                           const QString text = chooseText(game);
                           label += QStringLiteral(" \"%1\"").arg(shortText(text));
                           return typeChoice(game, text);
                       }});
}

void RandomPlayer::focusChoiceBox(SeededGame& game, screens::ScoreSheetScreen& sheet)
{
    // Clicking into the box brings the sheet forward, which refills the
    // list, before the text is chosen. Beyond the window's edge the box is
    // reached with Tab once the sheet is in front.
    QComboBox* combo = control<QComboBox>(sheet, "Combo1");
    if (combo->geometry().intersects(sheet.client()->rect())) {
        QTest::mouseClick(sheet.windowHandle(), Qt::LeftButton, {},
                          centreIn(sheet, *combo->lineEdit()));
    } else if (game.program.activeForm() != &sheet) {
        QTest::mouseClick(sheet.windowHandle(), Qt::LeftButton, {},
                          sheet.client()->mapTo(&sheet, QPoint(1, 1)));
    }
    // The window may record the focus on the box or on its line edit, and either will take the
    // keys. Focus is set directly only when the click did not bring it.
    if (sheet.focusWidget() != combo->lineEdit() && sheet.focusWidget() != combo)
        combo->setFocus(Qt::TabFocusReason);
}

// Replaces the box's content with the text and returns a fault if the box then shows anything
// else. The text must fit exactly, spaces included.
QString RandomPlayer::typeChoice(SeededGame& game, const QString& text)
{
    auto* sheet = game.forms.sheet.ifLoaded();
    const QComboBox* combo = control<QComboBox>(*sheet, "Combo1");
    QLineEdit* edit = combo->lineEdit();
    // With everything selected, the first key typed or the paste replaces the old text, and a
    // single Backspace clears it when the wanted text is empty.
    edit->selectAll();
    QWindow* window = sheet->windowHandle();
    if (text.isEmpty())
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key_Backspace, QStringLiteral("\b"), {});
    else if (text.size() > 64)
        edit->insert(text); // pasted
    else
        typeInto(window, text);
    if (combo->currentText() != text)
        return QStringLiteral("typed \"%1\", the choice box shows \"%2\"")
            .arg(shortText(text), shortText(combo->currentText()));
    return {};
}

void RandomPlayer::addPresses(SeededGame& game, std::vector<Choice>& choices)
{
    for (tk::Form* form : shownForms(game.forms)) {
        // The form in front is left to addClicks; these presses are for switching between windows.
        if (form == game.program.activeForm())
            continue;
        // Anywhere in the client area: the menu bars are reached as menus.
        const QRect area =
            QRect(form->client()->mapTo(form, QPoint(0, 0)), form->client()->size())
                .intersected(QRect(QPoint(0, 0), form->windowHandle()->geometry().size()));
        // Width 100 gives offsets 0 to 98. The lower bound of 1 keeps the divisor in below from
        // being zero when the area is empty or one pixel wide.
        const QPoint at = area.topLeft() + QPoint(below(std::max(1, area.width() - 1)),
                                                  below(std::max(1, area.height() - 1)));
        choices.push_back(
            {1.5,
             QStringLiteral("press %1 at %2,%3").arg(form->objectName()).arg(at.x()).arg(at.y()),
             [form, at](QString&) {
                 QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, at);
                 return QString();
             }});
    }
}

void RandomPlayer::addCloses(const SeededGame& game, std::vector<Choice>& choices)
{
    for (tk::Form* form : shownForms(game.forms)) {
        const QString name = form->objectName();
        // Closing these two is 40 times as likely as closing any other form, 0.6 against 0.015.
        const double weight = name == u"about" || name == u"dice2" ? 0.6 : 0.015;
        choices.push_back({weight, QStringLiteral("close box of %1").arg(name), [form](QString&) {
                               form->close();
                               return QString();
                           }});
    }
}

void RandomPlayer::addTick(SeededGame& game, std::vector<Choice>& choices)
{
    auto* ending = game.forms.gameOver.ifLoaded();
    // The tick is offered only while the timer runs; a stopped timer would deliver none.
    if (!ending || !control<QTimer>(*ending, "Timer1")->isActive())
        return;
    QTimer* timer = control<QTimer>(*ending, "Timer1");
    choices.push_back({6, QStringLiteral("tick of ending/Timer1"), [timer](QString&) {
                           // What the event loop delivers once the interval is up.
                           QTimerEvent tick(timer->timerId());
                           // Sent straight to the timer, so its timeout is handled before the
                           // action returns and no real interval has to pass. QTimer ignores an
                           // event whose id is not its own, hence the id is read at this moment.
                           QCoreApplication::sendEvent(timer, &tick);
                           return QString();
                       }});
}

} // namespace pentaro::exerciser
