// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "history/review_window.h"

#include "history/review_chart.h"
#include "screens/best_play.h"
#include "screens/points_text.h"
#include "screens/score_sheet_screen.h"
#include "screens/sheet_cells.h"
#include "toolkit/accessibility.h"
#include "toolkit/controls.h"

#include "core/category_scoring.h"
#include "core/strategy.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace history {

using pentaro::ChoiceClass;
using pentaro::Decision;
using pentaro::DecisionKind;
using screens::categoryName;
using screens::cellCaption;
using screens::cellOfCategory;
using screens::cellOfTotal;
using screens::cellText;
using screens::DieFaceGeometry;
using screens::DieFaceSet;
using screens::oneDecimal;
using screens::SheetCell;
using tk::pixels;
namespace totals = screens::totals;

namespace {

const tk::FormDesign design{
    .name = "review",
    .caption = QStringLiteral(QT_TRANSLATE_NOOP("Captions", "How Did I Play?")),
    .border = tk::Border::Sizable,
    .normal = {300, 300, 14700, 10200},
    .background = tk::Colour::windowBackground(),
    .state = tk::WindowState::Normal,
};

// The window's geometry, in twips.
struct ReviewLayout {
    int margin;
    int spacing;
    int positionWidth; // the panel of the selected position
    int chartHeight;
    int diceHeight;
    int faceStep; // from one die's face to the next
    int faceTop;
    int rowPadding; // a table row's height beyond its text
};
constexpr ReviewLayout reviewLayout{
    .margin = 120,
    .spacing = 90,
    .positionWidth = 5460,
    .chartHeight = 4200,
    .diceHeight = 1260,
    .faceStep = 1020,
    .faceTop = 60,
    .rowPadding = 90,
};

constexpr tk::FontSpec valueFont{"MS Sans Serif", 12};
constexpr tk::FontSpec headingFont{"MS Sans Serif", 9.75};

// A limit in points, written as the player writes numbers ("0,05" in
// German), with the count that picks its sentence's plural form: whole
// limits by their number, fractions by their whole part (see
// pluralOfTenths).
struct Limit {
    QString text;
    int plural;
};

Limit limit(double points)
{
    return {QLocale().toString(points), int(std::floor(points))};
}

QString helpText()
{
    const Limit best = limit(pentaro::bestPlayTolerance);
    const Limit slip = limit(pentaro::smallSlipLimit);
    const Limit serious = limit(pentaro::seriousMistakeLimit);
    const auto line = [](const char* text, const Limit& l) {
        return QCoreApplication::translate("history::ReviewWindow", text, nullptr, l.plural)
            .arg(l.text);
    };
    return QStringList{
        QCoreApplication::translate("history::ReviewWindow",
                                    "Each choice is measured against best play by what it costs "
                                    "in expected final score."),
        line(QT_TRANSLATE_N_NOOP("history::ReviewWindow",
                                 "Best play: under %1 points (two equally good choices differ "
                                 "by the table's rounding)."),
             best),
        line(QT_TRANSLATE_N_NOOP("history::ReviewWindow",
                                 "Small slip: under %1 points (the coach lets these pass)."),
             slip),
        line(QT_TRANSLATE_N_NOOP("history::ReviewWindow", "Mistake: under %1 points."), serious) +
            QStringLiteral("   ") +
            line(
                QT_TRANSLATE_N_NOOP("history::ReviewWindow", "Serious mistake: %1 points or more."),
                serious),
        QCoreApplication::translate(
            "history::ReviewWindow",
            "Luck: what the dice gave beyond best play's expectation, so that the final score = "
            "expected at the start - the choices' cost + luck.")}
        .join(u'\n');
}

QString signedPoints(double value)
{
    return (value >= 0 ? QStringLiteral("+") : QStringLiteral("\u2212")) +
           oneDecimal(std::abs(value));
}

QString rollName(int roll)
{
    static const std::array<const char*, 4> names = {
        "", QT_TRANSLATE_NOOP("history::ReviewWindow", "1st"),
        QT_TRANSLATE_NOOP("history::ReviewWindow", "2nd"),
        QT_TRANSLATE_NOOP("history::ReviewWindow", "3rd")};
    return QCoreApplication::translate("history::ReviewWindow",
                                       names[static_cast<std::size_t>(std::clamp(roll, 0, 3))]);
}

QString diceText(const pentaro::Dice& dice)
{
    QStringList faces;
    for (const std::int16_t face : dice)
        faces << QString::number(face);
    return faces.join(u' ');
}

QString rerollText(int mask)
{
    if (mask == 0)
        return QCoreApplication::translate("history::ReviewWindow", "stop");
    QStringList dice;
    for (int k = 1; k <= 5; ++k) {
        if (mask & (1 << (k - 1)))
            dice << QString::number(k);
    }
    return QCoreApplication::translate("history::ReviewWindow", "roll %1 again")
        .arg(dice.join(QStringLiteral(", ")));
}

// What the category takes for these dice: a further five of a kind into a
// 12 that holds a score adds the bonus instead.
int categoryPoints(int category, const Decision& d)
{
    if (category == pentaro::pentaroCategory && !d.sheet.pentaro.empty() &&
        pentaro::isFiveOfAKind(d.dice))
        return pentaro::fiveOfAKindBonus;
    return pentaro::categoryScore(category, d.dice);
}

QString choiceText(const Decision& d, int choice)
{
    if (d.kind == DecisionKind::Reroll)
        return rerollText(choice);
    return QCoreApplication::translate("history::ReviewWindow", "%1: %2")
        .arg(categoryName(choice))
        .arg(categoryPoints(choice, d));
}

QTableWidgetItem* cell(const QString& text, Qt::Alignment align = Qt::AlignLeft)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(align | Qt::AlignVCenter);
    return item;
}

QTableWidget* makeTable(QWidget* parent, const char* name, const QStringList& headers)
{
    auto* table = new QTableWidget(0, int(headers.size()), parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() +
                                                   pixels(reviewLayout.rowPadding));
    tk::leaveByTab(table);
    return table;
}

QLabel* makeValue(QWidget* parent, const char* name, const tk::FontSpec& font = valueFont)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font.toFont());
    return label;
}

// One caption and value in a row of the summary.
QLabel* addFigure(QGridLayout* grid, int row, int column, const QString& caption, const char* name)
{
    auto* captionLabel = new QLabel(caption);
    grid->addWidget(captionLabel, row, column * 2);
    QLabel* value = makeValue(captionLabel->parentWidget(), name);
    grid->addWidget(value, row, column * 2 + 1);
    return value;
}

// The sheet as the position panel shows it: caption and cell, in two
// columns.
const std::array<SheetCell, 18> sheetLines = {
    // The upper section.
    cellOfCategory(1), cellOfCategory(2), cellOfCategory(3), cellOfCategory(4), cellOfCategory(5),
    cellOfCategory(6), cellOfTotal(totals::score), cellOfTotal(totals::bonus),
    cellOfTotal(totals::upper),
    // The lower section.
    cellOfCategory(7), cellOfCategory(8), cellOfCategory(9), cellOfCategory(10), cellOfCategory(11),
    cellOfCategory(12), cellOfCategory(13), cellOfTotal(totals::lower), cellOfTotal(totals::grand)};
constexpr int sheetColumnLength = 9;

} // namespace

ReviewWindow::ReviewWindow(tk::Program& program, screens::BestPlay& bestPlay)
    : tk::Form(program, design)
    , bestPlay_(bestPlay)
{
    auto* top = new QVBoxLayout(client());
    top->setContentsMargins(pixels(reviewLayout.margin), pixels(reviewLayout.margin),
                            pixels(reviewLayout.margin), pixels(reviewLayout.margin));
    top->setSpacing(pixels(reviewLayout.spacing));
    top->addWidget(buildSummary());

    auto* middle = new QHBoxLayout;
    auto* split = new QSplitter(Qt::Vertical, client());
    chart = new ReviewChart(split);
    chart->setObjectName(QStringLiteral("chart"));
    chart->setMinimumHeight(pixels(reviewLayout.chartHeight));
    decisions = makeTable(split, "decisions",
                          {tr("Turn"), tr("Roll"), tr("Dice"), tr("Your choice"), tr("Best play"),
                           tr("Cost"), tr("Class")});
    decisions->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    decisions->horizontalHeader()->setSectionResizeMode(ChoiceColumn, QHeaderView::Stretch);
    decisions->horizontalHeader()->setSectionResizeMode(BestColumn, QHeaderView::Stretch);
    split->addWidget(chart);
    split->addWidget(decisions);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    middle->addWidget(split, 1);
    middle->addWidget(buildPosition());
    top->addLayout(middle, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    closeButton = new QPushButton(tr("&Close"), client());
    closeButton->setObjectName(QStringLiteral("closeButton"));
    bottom->addWidget(closeButton);
    top->addLayout(bottom);

    on(closeButton, &QPushButton::clicked, [this] { hide(); });
    on(helpButton, &QPushButton::clicked, [this] { help->setVisible(help->isHidden()); });
    on(decisions, &QTableWidget::itemSelectionChanged, [this] {
        const QList<QTableWidgetItem*> items = decisions->selectedItems();
        if (!items.isEmpty())
            showPosition(items.front()->row());
    });
    connect(chart, &ReviewChart::decisionClicked, this, [this](int index) {
        if (index >= 0 && index < decisions->rowCount())
            decisions->selectRow(index);
    });
    connect(&bestPlay_, &screens::BestPlay::ready, this, [this] {
        if (!std::exchange(awaitingBestPlay_, false))
            return;
        fill();
        // The window is up already: its summary is told at once.
        if (isVisible() && review_)
            tk::announce(this, summaryText(*review_));
    });
}

ReviewWindow::~ReviewWindow() = default;

QWidget* ReviewWindow::buildSummary()
{
    auto* box = new QWidget(client());
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    finalScore = addFigure(grid, 0, 0, tr("Final score:"), "finalScore");
    expectedAtStart =
        addFigure(grid, 0, 1, tr("Best play expected at the start:"), "expectedAtStart");
    choicesCost = addFigure(grid, 0, 2, tr("Your choices cost:"), "choicesCost");
    luck = addFigure(grid, 0, 3, tr("Luck of the dice:"), "luck");
    const std::array<const char*, pentaro::choiceClassCount> countNames = {
        "bestPlayCount", "smallSlipCount", "mistakeCount", "seriousCount"};
    for (std::size_t c = 0; c < classCounts.size(); ++c) {
        const auto choiceClass = static_cast<ChoiceClass>(c);
        classCounts[c] =
            addFigure(grid, 1, int(c), tr("%1:").arg(className(choiceClass)), countNames[c]);
        if (isCostly(choiceClass))
            classCounts[c]->setStyleSheet(
                QStringLiteral("QLabel { background: %1; padding: 0 6px; }")
                    .arg(classRowColour(choiceClass).name()));
    }
    sum = makeValue(box, "sum", headingFont);
    grid->addWidget(sum, 2, 0, 1, 7);
    helpButton = new QPushButton(QStringLiteral("?"), box);
    helpButton->setObjectName(QStringLiteral("helpButton"));
    helpButton->setToolTip(tr("What the classes and the luck mean"));
    helpButton->setFixedWidth(helpButton->sizeHint().height());
    grid->addWidget(helpButton, 2, 8, Qt::AlignRight);
    working = makeValue(box, "working", headingFont);
    working->setText(tr("Working out best play..."));
    working->setStyleSheet(QStringLiteral("QLabel { color: #000080; }"));
    grid->addWidget(working, 3, 0, 1, 9);
    help = new QLabel(helpText(), box);
    help->setObjectName(QStringLiteral("help"));
    help->setWordWrap(true);
    help->setFrameShape(QFrame::StyledPanel);
    help->setMargin(pixels(reviewLayout.spacing));
    help->hide();
    grid->addWidget(help, 4, 0, 1, 9);
    grid->setColumnStretch(8, 1);
    return box;
}

QWidget* ReviewWindow::buildPosition()
{
    auto* panel = new QWidget(client());
    panel->setFixedWidth(pixels(reviewLayout.positionWidth));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    positionHeading = makeValue(panel, "positionHeading", headingFont);
    column->addWidget(positionHeading);

    diceBox_ = new QWidget(panel);
    diceBox_->setObjectName(QStringLiteral("positionDice"));
    diceBox_->setFixedHeight(pixels(reviewLayout.diceHeight));
    DieFaceGeometry geometry;
    const int left =
        (reviewLayout.positionWidth - 4 * reviewLayout.faceStep - geometry.faceWidth) / 2;
    for (std::size_t k = 0; k < 5; ++k)
        geometry.faceAt[k] = {left + int(k) * reviewLayout.faceStep, reviewLayout.faceTop};
    faces_ = std::make_unique<DieFaceSet>(diceBox_, geometry);
    column->addWidget(diceBox_);
    column->addWidget(buildSheet());

    bestExpects = makeValue(panel, "bestExpects", tk::formFont);
    bestExpects->setWordWrap(true);
    bestExpects->setStyleSheet(QStringLiteral("QLabel { color: #000080; }"));
    column->addWidget(bestExpects);
    alternatives =
        makeTable(panel, "alternatives", {tr("Choice"), tr("Points to come"), tr("Cost")});
    alternatives->setSelectionMode(QAbstractItemView::NoSelection);
    alternatives->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    alternatives->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    column->addWidget(alternatives, 1);
    return panel;
}

QWidget* ReviewWindow::buildSheet()
{
    auto* box = new QFrame(client());
    box->setObjectName(QStringLiteral("positionSheet"));
    box->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(pixels(reviewLayout.spacing), pixels(reviewLayout.spacing),
                             pixels(reviewLayout.spacing), pixels(reviewLayout.spacing));
    grid->setVerticalSpacing(0);
    for (std::size_t i = 0; i < sheetLines.size(); ++i) {
        const int row = int(i) % sheetColumnLength;
        const int column = int(i) / sheetColumnLength * 3;
        grid->addWidget(new QLabel(cellCaption(sheetLines[i]), box), row, column);
        auto* value = new QLabel(box);
        value->setObjectName(QStringLiteral("sheetValue%1").arg(i));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
        grid->addWidget(value, row, column + 1);
        sheetValues.push_back(value);
    }
    grid->setColumnMinimumWidth(2, pixels(reviewLayout.margin * 3));
    grid->setColumnStretch(2, 1);
    return box;
}

QString ReviewWindow::shownCategory(int category) const
{
    for (std::size_t i = 0; i < sheetLines.size(); ++i) {
        if (sheetLines[i].category == category)
            return sheetValues[i]->text();
    }
    return {};
}

QString ReviewWindow::shownGrandTotal() const
{
    return sheetValues.back()->text();
}

void ReviewWindow::closeBox()
{
    hide();
}

bool ReviewWindow::keyPress(QChar key)
{
    if (key.unicode() != 0x1b)
        return false;
    hide();
    return true;
}

void ReviewWindow::showGame(std::vector<pentaro::JournalEntry> game)
{
    game_ = std::move(game);
    review_.reset();
    fill();
    show();
    decisions->setFocus();
}

void ReviewWindow::fill()
{
    const pentaro::Strategy* strategy = bestPlay_.strategy();
    if (!strategy) {
        awaitingBestPlay_ = true;
        clearShown();
        working->show();
        tk::setWindowNews(this, tk::spokenLine(working->text()));
        bestPlay_.prepare();
        return;
    }
    review_ = pentaro::reviewGame(game_, *strategy);
    clearShown();
    working->hide();
    showSummary(*review_);
    chart->plot(*review_);
    showDecisions(*review_);
    // Told as the window comes up.
    tk::setWindowNews(this, summaryText(*review_));
}

QString ReviewWindow::summaryText(const pentaro::GameReview& review) const
{
    QStringList counts;
    for (std::size_t c = 0; c < classCounts.size(); ++c)
        counts << tr("%1: %2").arg(className(static_cast<ChoiceClass>(c)), classCounts[c]->text());
    return tr("Final score %1. %2. %3.")
        .arg(review.finalScore)
        .arg(sum->text(), counts.join(QStringLiteral(", ")));
}

void ReviewWindow::clearShown()
{
    for (QLabel* label :
         {finalScore, expectedAtStart, choicesCost, luck, sum, positionHeading, bestExpects})
        label->clear();
    for (QLabel* label : classCounts)
        label->clear();
    for (QLabel* label : sheetValues)
        label->clear();
    chart->clear();
    decisions->setRowCount(0);
    alternatives->setRowCount(0);
    hideAllPips(*faces_);
}

void ReviewWindow::showSummary(const pentaro::GameReview& review)
{
    finalScore->setText(QString::number(review.finalScore));
    expectedAtStart->setText(oneDecimal(review.expectedAtStart));
    choicesCost->setText(oneDecimal(review.totalCost));
    luck->setText(signedPoints(review.luck));
    for (std::size_t c = 0; c < classCounts.size(); ++c)
        classCounts[c]->setText(QString::number(review.countOf[c]));
    sum->setText(tr("%1 = %2 expected \u2212 %3 cost %4 luck")
                     .arg(review.finalScore)
                     .arg(oneDecimal(review.expectedAtStart), oneDecimal(review.totalCost),
                          signedPoints(review.luck)));
}

void ReviewWindow::showDecisions(const pentaro::GameReview& review)
{
    decisions->setRowCount(int(review.decisions.size()));
    for (int row = 0; row < decisions->rowCount(); ++row) {
        const Decision& d = review.decisions[static_cast<std::size_t>(row)];
        decisions->setItem(row, TurnColumn, cell(QString::number(d.turn), Qt::AlignRight));
        decisions->setItem(row, RollColumn, cell(rollName(d.roll)));
        decisions->setItem(row, DiceColumn, cell(diceText(d.dice)));
        decisions->setItem(row, ChoiceColumn, cell(choiceText(d, d.chosen)));
        decisions->setItem(row, BestColumn, cell(choiceText(d, d.best)));
        decisions->setItem(row, CostColumn, cell(oneDecimal(d.cost), Qt::AlignRight));
        decisions->setItem(row, ClassColumn, cell(className(d.choiceClass)));
        if (isCostly(d.choiceClass)) {
            for (int column = 0; column < decisions->columnCount(); ++column)
                decisions->item(row, column)->setBackground(classRowColour(d.choiceClass));
        }
    }
    // The costliest choice first: the one most worth a look.
    const auto costliest =
        std::max_element(review.decisions.begin(), review.decisions.end(),
                         [](const Decision& a, const Decision& b) { return a.cost < b.cost; });
    if (costliest != review.decisions.end())
        decisions->selectRow(int(costliest - review.decisions.begin()));
    else
        positionHeading->setText(tr("No choices were made in this game."));
}

void ReviewWindow::showPosition(int row)
{
    if (!review_ || row < 0 || row >= int(review_->decisions.size()))
        return;
    const Decision& d = review_->decisions[static_cast<std::size_t>(row)];
    positionHeading->setText(tr("Turn %1, %2 roll: you chose %3")
                                 .arg(d.turn)
                                 .arg(rollName(d.roll), choiceText(d, d.chosen)));
    for (int k = 1; k <= 5; ++k)
        drawDie(*faces_, k, d.dice[static_cast<std::size_t>(k - 1)]);
    for (std::size_t i = 0; i < sheetLines.size(); ++i)
        sheetValues[i]->setText(QString::fromStdString(cellText(d.sheet, sheetLines[i])));
    bestExpects->setText(tr("Best play expects %1 more points from here", nullptr,
                            screens::pluralOfTenths(d.bestValue))
                             .arg(oneDecimal(d.bestValue)));

    const std::vector<pentaro::Alternative> shown = pentaro::shownAlternatives(d);
    alternatives->setRowCount(int(shown.size()));
    for (int i = 0; i < alternatives->rowCount(); ++i) {
        const pentaro::Alternative& a = shown[static_cast<std::size_t>(i)];
        alternatives->setItem(i, 0, cell(choiceText(d, a.choice)));
        alternatives->setItem(i, 1, cell(oneDecimal(a.value), Qt::AlignRight));
        alternatives->setItem(i, 2, cell(oneDecimal(a.cost), Qt::AlignRight));
        if (a.choice != d.chosen)
            continue;
        for (int column = 0; column < alternatives->columnCount(); ++column) {
            QTableWidgetItem* item = alternatives->item(i, column);
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
            item->setBackground(classRowColour(d.choiceClass));
            item->setToolTip(tr("Your choice"));
        }
    }
}

} // namespace history
