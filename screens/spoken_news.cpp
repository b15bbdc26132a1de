// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "screens/spoken_news.h"

#include "screens/score_sheet_screen.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace screens {

namespace {

// The context of the texts below in the translations.
struct Spoken {
    // Gives this plain struct a static tr(), so the free functions below can translate without
    // being members of a QObject.
    Q_DECLARE_TR_FUNCTIONS(screens::SpokenNews)
};

// Each face as a number, die 1 first.
QStringList faceNumbers(const pentaro::Dice& dice)
{
    QStringList faces;
    for (const std::int16_t face : dice)
        faces << QString::number(face);
    return faces;
}

} // namespace

QString diceText(const pentaro::Dice& dice)
{
    return faceNumbers(dice).join(u' ');
}

// Lists positions, not faces: marks on the first and third dice give "1, 3", and no marks give an
// empty string.
QString dieNumbers(const pentaro::DiceMarks& marks)
{
    QStringList dice;
    for (std::size_t die = 0; die < marks.size(); ++die) {
        if (marks[die])
            dice << QString::number(die + 1);
    }
    return dice.join(QStringLiteral(", "));
}

QString diceNews(const pentaro::Dice& dice)
{
    return Spoken::tr("Dice: %1.").arg(faceNumbers(dice).join(QStringLiteral(", ")));
}

// Compares die by die in place, so 2 5 5 1 6 becoming 2 5 3 1 6 names die 3, while two dice that
// swap faces both count as changed. A die rolled again onto its old face counts as unchanged.
QString changedDiceNews(const pentaro::Dice& before, const pentaro::Dice& after)
{
    QStringList changed;
    for (std::size_t k = 0; k < before.size(); ++k) {
        if (before[k] != after[k])
            changed << QString::number(k + 1);
    }
    // An empty list needs its own sentence; otherwise the number of changed dice picks the
    // singular or plural form.
    if (changed.isEmpty())
        return Spoken::tr("No die changed.");
    // "Die 3 changed.", "Dice 1, 3 and 4 changed."
    return Spoken::tr("Dice %1 changed.", nullptr, int(changed.size()))
        .arg(QLocale().createSeparatedList(changed));
}

// Reads the grand total as it stands, so the totals must be recomputed after the scoring and
// before this call, as ScoreSheetScreen::ok() does.
QString scoredNews(int category, const pentaro::ScoreSheet& sheet)
{
    return Spoken::tr("%1: %2. Grand total %3.")
        .arg(categoryName(category), QString::fromStdString(sheet.category(category)),
             QString::fromStdString(sheet.gt));
}

QString sheetNews(const pentaro::ScoreSheet& sheet)
{
    QStringList scored;
    QStringList open;
    for (int n = 1; n <= pentaro::categoryCount; ++n) {
        const std::string& held = sheet.category(n);
        // Only an empty cell counts as open; a cell holding "0" is listed as scored.
        if (held.empty())
            open << categoryName(n);
        else
            scored << Spoken::tr("%1 %2").arg(categoryName(n), QString::fromStdString(held));
    }
    // An empty grand total is spoken as 0, so the sentence never lacks its number.
    const QString total = sheet.gt.empty() ? QStringLiteral("0") : QString::fromStdString(sheet.gt);
    QStringList news{Spoken::tr("Grand total %1.").arg(total)};
    if (!scored.isEmpty())
        news << Spoken::tr("Scored: %1.").arg(scored.join(QStringLiteral(", ")));
    if (!open.isEmpty())
        news << Spoken::tr("Open: %1.").arg(open.join(QStringLiteral(", ")));
    return news.join(u' ');
}

// Works out what the roll would add without writing to the sheet. For a filled category the bonus
// test looks at the dice alone, so it relies on the caller passing only categories on offer.
QString choiceItemText(int category, const pentaro::ScoreSheet& sheet,
                       const pentaro::GameState& state)
{
    const pentaro::Dice dice = state.dice();
    const QString name = categoryName(category);
    if (sheet.category(category).empty()) {
        return Spoken::tr("%1, %2: %3")
            .arg(category)
            .arg(name)
            .arg(pentaro::categoryScore(category, dice));
    }
    // Only category 12 is offered once it holds a score.
    if (pentaro::isFiveOfAKind(dice))
        return Spoken::tr("%1, %2: %3 more").arg(category).arg(name).arg(pentaro::fiveOfAKindBonus);
    return Spoken::tr("%1, %2: filled").arg(category).arg(name);
}

} // namespace screens
