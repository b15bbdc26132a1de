// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "history/review_texts.h"

#include "screens/score_sheet_screen.h"
#include "screens/spoken_news.h"

#include "core/category_scoring.h"
#include "core/strategy.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

namespace history {

using pentaro::Decision;
using pentaro::DecisionKind;
using pentaro::SkillBand;

namespace {

// A text marked with QT_TRANSLATE_NOOP in the review's context.
QString translated(const char* text)
{
    return QCoreApplication::translate("history::ReviewWindow", text);
}

const QChar minusSign(u'\u2212');
const QString luckyMark = QStringLiteral("\u25B2");
const QString unluckyMark = QStringLiteral("\u25BC");

// By SkillBand.
const std::array<const char*, pentaro::skillBandCount> bandNames = {
    QT_TRANSLATE_NOOP("history::ReviewWindow", "Perfect"),
    QT_TRANSLATE_NOOP("history::ReviewWindow", "Expert"),
    QT_TRANSLATE_NOOP("history::ReviewWindow", "Strong"),
    QT_TRANSLATE_NOOP("history::ReviewWindow", "Good"),
    QT_TRANSLATE_NOOP("history::ReviewWindow", "Fair"),
    QT_TRANSLATE_NOOP("history::ReviewWindow", "Learning"),
    QT_TRANSLATE_NOOP("history::ReviewWindow", "Beginner"),
};

} // namespace

QString rollName(int roll)
{
    // Entry 0 is a filler that puts roll n at index n. The clamp below keeps the index inside
    // these four entries whatever the caller passes: 7 reads "3rd" and -1 reads entry 0.
    static const std::array<const char*, 4> names = {
        "", QT_TRANSLATE_NOOP("history::ReviewWindow", "1st"),
        QT_TRANSLATE_NOOP("history::ReviewWindow", "2nd"),
        QT_TRANSLATE_NOOP("history::ReviewWindow", "3rd")};
    return translated(names[static_cast<std::size_t>(std::clamp(roll, 0, 3))]);
}

QString rerollText(int mask)
{
    // An empty mask rolls no die again, which is the choice to stop. It needs its own word because
    // the sentence below would have no dice to name.
    if (mask == 0)
        return QCoreApplication::translate("history::ReviewWindow", "stop");
    return QCoreApplication::translate("history::ReviewWindow", "roll %1 again")
        .arg(screens::dieNumbers(pentaro::rerollMarks(mask)));
}

int categoryPoints(int category, const Decision& d)
{
    // The three conditions must hold together: the category is this one, its box is filled already
    // and the dice are five of a kind. A first five of a kind finds the box empty and gets the
    // ordinary score below.
    if (category == pentaro::pentaroCategory && !d.sheet.pentaro.empty() &&
        pentaro::isFiveOfAKind(d.dice))
        return pentaro::fiveOfAKindBonus;
    return pentaro::categoryScore(category, d.dice);
}

QString choiceText(const Decision& d, int choice)
{
    // The kind of decision says how to read the number: a reroll mask here, a category further
    // down. The same 3 is a set of dice in one and category 3 in the other, so a choice must not
    // be passed with another decision's `d`.
    if (d.kind == DecisionKind::Reroll)
        return rerollText(choice);
    return QCoreApplication::translate("history::ReviewWindow", "%1: %2")
        .arg(screens::categoryName(choice))
        .arg(categoryPoints(choice, d));
}

QString tenthsText(pentaro::Tenths tenths)
{
    // Exact: a whole number of tenths over ten is within a hair of its
    // decimal, and written to one decimal it is that decimal.
    return QLocale().toString(pentaro::pointsOf(tenths), 'f', 1);
}

QString signedTenthsText(pentaro::Tenths tenths)
{
    // The size is written without a sign and the sign is put in front by hand, since a locale may
    // write its own minus as a hyphen. For -27 the size is "2.7" and the result "−2.7"; zero
    // counts as positive and gives "+0.0".
    const QString size = tenthsText(tenths < 0 ? -tenths : tenths);
    return (tenths < 0 ? QString(minusSign) : QStringLiteral("+")) + size;
}

QString hundredthsText(pentaro::Hundredths hundredths)
{
    return QLocale().toString(static_cast<double>(hundredths) / 100.0, 'f', 2);
}

QString percentText(double share)
{
    // The percent sign belongs to the translated pattern, so a language can set a space before it.
    // A share of 0.746 becomes 74.6 and is rounded to 75.
    return QCoreApplication::translate("history::ReviewWindow", "%1%")
        .arg(QLocale().toString(int(std::lround(share * 100))));
}

QString fortuneName(pentaro::RollFortune fortune)
{
    switch (fortune) {
    case pentaro::RollFortune::VeryLucky:
        return QCoreApplication::translate("history::ReviewWindow", "Very lucky roll");
    case pentaro::RollFortune::VeryUnlucky:
        return QCoreApplication::translate("history::ReviewWindow", "Very unlucky roll");
    case pentaro::RollFortune::Ordinary:
        break;
    }
    // An ordinary roll has no name. spokenLuck tests for this empty text to leave out the comma
    // and the second part.
    return {};
}

QString luckText(const pentaro::RollLuck& roll)
{
    // The figure is rounded to tenths, but the mark follows the fortune the core gave the roll,
    // not the rounded figure.
    QString figure = signedTenthsText(pentaro::tenthsOf(roll.luck));
    switch (roll.fortune) {
    case pentaro::RollFortune::VeryLucky:
        return figure + u' ' + luckyMark;
    case pentaro::RollFortune::VeryUnlucky:
        return figure + u' ' + unluckyMark;
    case pentaro::RollFortune::Ordinary:
        break;
    }
    return figure;
}

QString spokenLuck(const pentaro::RollLuck& roll)
{
    const QString figure = QCoreApplication::translate("history::ReviewWindow", "luck %1")
                               .arg(signedTenthsText(pentaro::tenthsOf(roll.luck)));
    const QString fortune = fortuneName(roll.fortune);
    return fortune.isEmpty() ? figure
                             : QCoreApplication::translate("history::ReviewWindow", "%1, %2")
                                   .arg(figure, fortune);
}

QString bandName(SkillBand band)
{
    // The band's value is the index, so bandNames must keep the order of SkillBand and the band
    // must be a valid one; there is no range check here.
    return translated(bandNames[static_cast<std::size_t>(band)]);
}

QString bandsHelp()
{
    const QLocale locale;
    QStringList lines;
    lines << QCoreApplication::translate(
        "history::ReviewWindow",
        "Skill: the points of expected final score your choices lost, per choice "
        "that was yours to make (a forced one, where every choice open was worth "
        "the same, is left out); best play loses none.");
    // Holds the limit of the band before. The last band has no upper limit of its own, so its line
    // is written from this one: after a band under 0.50, an infinite limit reads "0.50 a choice or
    // more". That needs the core's table in rising order.
    double previous = 0.0;
    for (const pentaro::SkillBandLimit& limit : pentaro::skillBands) {
        const QString name = bandName(limit.band);
        if (limit.band == SkillBand::Perfect)
            lines << QCoreApplication::translate("history::ReviewWindow",
                                                 "%1: every choice at best play.")
                         .arg(name);
        else if (std::isinf(limit.below))
            lines << QCoreApplication::translate("history::ReviewWindow",
                                                 "%1: %2 a choice or more.")
                         .arg(name, locale.toString(previous, 'f', 2));
        else
            lines << QCoreApplication::translate("history::ReviewWindow", "%1: under %2 a choice.")
                         .arg(name, locale.toString(limit.below, 'f', 2));
        previous = limit.below;
    }
    return lines.join(u'\n');
}

} // namespace history
