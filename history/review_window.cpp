// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "history/review_window.h"

#include "history/review_chart.h"
#include "history/review_position.h"
#include "history/review_texts.h"
#include "screens/best_play.h"
#include "screens/points_text.h"
#include "screens/spoken_news.h"
#include "toolkit/accessibility.h"
#include "toolkit/controls.h"

#include "core/game_skill.h"
#include "core/key_moments.h"
#include "core/strategy.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace history {

using pentaro::ChoiceClass;
using pentaro::Decision;
using pentaro::tenthsOf;
using tk::pixels;

namespace {

// The caption is stored untranslated: the macro only marks it for translation under "Captions".
// This object is set up with the program's other globals, too early to hold a text in the player's
// language.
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
    // These are not pixels: each value goes through pixels() before it reaches a Qt widget or
    // layout.
    int margin;
    int spacing;
    int chartHeight;
    int rowPadding; // a table row's height beyond its text
};
constexpr ReviewLayout reviewLayout{
    .margin = 120,
    .spacing = 90,
    .chartHeight = 4200,
    .rowPadding = 90,
};

constexpr tk::FontSpec valueFont{"MS Sans Serif", 12};
// The smaller font is for lines of words, such as the sum and the skill by kind of choice, which
// run longer than a single figure.
constexpr tk::FontSpec headingFont{"MS Sans Serif", 9.75};

// A limit in points, written as the player writes numbers ("0,05" in
// German), with the count that picks its sentence's plural form: whole
// limits by their number, fractions by their whole part (see
// screens::pluralOfTenths).
struct Limit {
    QString text;
    int plural;
};

Limit limit(double points)
{
    // The default number format drops trailing zeros, so 0.05 stays "0.05" and 2 is "2". Rounding
    // down gives the plural count: 0.05 counts as 0 and 1.5 as 1.
    return {QLocale().toString(points), int(std::floor(points))};
}

QString helpText()
{
    // The limits come from the core's constants, so the help follows when a limit there is
    // changed.
    const Limit best = limit(pentaro::bestPlayTolerance);
    const Limit slip = limit(pentaro::smallSlipLimit);
    const Limit serious = limit(pentaro::seriousMistakeLimit);
    // The count passed to translate() picks the plural form, while %1 is filled with the limit as
    // text. A sentence handed in must be wrapped in QT_TRANSLATE_N_NOOP at the call, because the
    // translation tools cannot see a text that reaches translate() as a variable.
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

QTableWidgetItem* cell(const QString& text, Qt::Alignment align = Qt::AlignLeft)
{
    // The item has no owner until setItem hands it to the table, which then deletes it.
    auto* item = new QTableWidgetItem(text);
    // Setting an alignment replaces the whole of it, so the vertical centring has to be added to
    // the horizontal part asked for.
    item->setTextAlignment(align | Qt::AlignVCenter);
    return item;
}

QLabel* makeValue(QWidget* parent, const char* name, const tk::FontSpec& font = valueFont)
{
    auto* label = new QLabel(parent);
    // The object name lets the label be found with findChild; it is never shown and so not
    // translated.
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font.toFont());
    return label;
}

// One caption and value in a row of the summary.
// A value may span further figures' columns (`span` grid columns).
QLabel* addFigure(QGridLayout* grid, int row, int column, const QString& caption, const char* name,
                  const tk::FontSpec& font = valueFont, int span = 1)
{
    // The caption starts without a parent. Adding it to the grid gives it the grid's widget as
    // parent, and the next lines take the value's parent from there, so the grid must already be
    // set on a widget and the caption must be added before the value is made.
    auto* captionLabel = new QLabel(caption);
    // `column` counts figures, not grid columns, and each figure takes two: figure 2 has its
    // caption in grid column 4 and its value in 5. With a span of 3 the value covers 5 to 7, the
    // places of figure 3 as well.
    grid->addWidget(captionLabel, row, column * 2);
    QLabel* value = makeValue(captionLabel->parentWidget(), name, font);
    // The buddy ties the caption to its value, so that assistive tools can tell which figure the
    // caption names.
    captionLabel->setBuddy(value);
    grid->addWidget(value, row, column * 2 + 1, 1, span);
    return value;
}

QPushButton* makeButton(QWidget* parent, const QString& text, const char* name)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    // The style's own hint leaves a long caption (German, French) no room
    // beside its frame.
    button->setMinimumWidth(button->sizeHint().width() + pixels(reviewLayout.spacing));
    return button;
}

// A skill figure as one line: "0.31 lost per choice, 75% at best play".
QString skillLine(const pentaro::SkillFigure& figure)
{
    // Without a choice of this kind there is no average and no share to state, so a dash stands
    // for both.
    if (figure.decisions == 0)
        return QStringLiteral("-");
    return QCoreApplication::translate("history::ReviewWindow",
                                       "%1 lost per choice, %2 at best play")
        .arg(hundredthsText(pentaro::hundredthsOf(figure.lostPerDecision())),
             percentText(figure.shareAtBestPlay()));
}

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
    // showDecisions fills the cells by column constants such as TurnColumn, so the labels below
    // and those constants must keep the same order, and the 8 must match them.
    decisions = new QTableWidget(0, 8, split);
    decisions->setObjectName(QStringLiteral("decisions"));
    decisions->setHorizontalHeaderLabels({tr("Turn"), tr("Roll"), tr("Dice"), tr("Luck"),
                                          tr("Your choice"), tr("Best play"), tr("Cost"),
                                          tr("Class")});
    decisions->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tk::leaveByTab(decisions);
    // Whole rows, one at a time: the handlers take the row from the first selected item, which is
    // right only while the selected cells share a row.
    decisions->setSelectionBehavior(QAbstractItemView::SelectRows);
    decisions->setSelectionMode(QAbstractItemView::SingleSelection);
    decisions->verticalHeader()->hide();
    decisions->verticalHeader()->setDefaultSectionSize(decisions->fontMetrics().height() +
                                                       pixels(reviewLayout.rowPadding));
    // This call sets the mode for the whole header, so it must come before the next two, which let
    // the two choice columns share the width left over.
    decisions->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    decisions->horizontalHeader()->setSectionResizeMode(ChoiceColumn, QHeaderView::Stretch);
    decisions->horizontalHeader()->setSectionResizeMode(BestColumn, QHeaderView::Stretch);
    // Both widgets are children of the splitter already; adding them here settles their order, the
    // chart above the table.
    split->addWidget(chart);
    split->addWidget(decisions);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    // Only the splitter has a stretch, so it takes the extra width when the window grows and the
    // position panel keeps to its own.
    middle->addWidget(split, 1);
    position = new ReviewPosition(client());
    middle->addWidget(position);
    top->addLayout(middle, 1);
    top->addLayout(buildButtons());

    on(closeButton, &QPushButton::clicked, [this] { hide(); });
    // isHidden() asks whether the help itself was hidden, whatever the state of its parents, so
    // each click turns it over.
    on(helpButton, &QPushButton::clicked, [this] { help->setVisible(help->isHidden()); });
    // The selection drives the rest: a click, an arrow key, the mistake buttons and the chart all
    // end here. When the selection goes empty the panel is left as it is, but the buttons are
    // still brought up to date.
    on(decisions, &QTableWidget::itemSelectionChanged, [this] {
        const QList<QTableWidgetItem*> items = decisions->selectedItems();
        if (!items.isEmpty())
            showPosition(items.front()->row());
        updateSteps();
    });
    on(previousMistake, &QPushButton::clicked, [this] {
        // The review may be absent while best play is being worked out. If the search finds
        // nothing, selectDecision gets an empty index and leaves the selection alone.
        if (review_)
            selectDecision(pentaro::previousCostly(*review_, selectedDecision()));
    });
    on(nextMistake, &QPushButton::clicked, [this] {
        if (review_)
            selectDecision(pentaro::nextCostly(*review_, selectedDecision()));
    });
    on(tryAgain, &QPushButton::clicked, [this] { position->startTry(); });
    on(playFromHere, &QPushButton::clicked, [this] {
        // A selected decision implies a review, since selectedDecision() gives nothing without
        // one; that is why review_ is read below with no test of its own.
        const std::optional<std::size_t> at = selectedDecision();
        if (at && playFromHere_) {
            // Copies: the practice game may bring another review here.
            const std::vector<pentaro::JournalEntry> game = game_;
            const Decision decision = review_->decisions[*at];
            hide();
            playFromHere_(game, *at, decision);
        }
    });
    connect(position, &ReviewPosition::tryingChanged, this,
            [this](bool trying) { hideChoices(trying); });
    connect(chart, &ReviewChart::decisionClicked, this, [this](int index) {
        // A negative index is dropped before the conversion, which would turn -1 into a huge
        // unsigned number.
        if (index >= 0)
            selectDecision(std::size_t(index));
    });
    connect(&bestPlay_, &screens::BestPlay::ready, this, [this] {
        // The signal may answer a request this window did not make, so it counts only while the
        // flag is up. The flag is lowered before fill(), because fill() raises it again if there
        // is still no strategy; lowering it afterwards would lose that request.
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
    // In the order of ChoiceClass, since the loop below uses the same number as class, as name
    // index and as column.
    const std::array<const char*, pentaro::choiceClassCount> countNames = {
        "bestPlayCount", "smallSlipCount", "mistakeCount", "seriousCount"};
    for (std::size_t c = 0; c < classCounts.size(); ++c) {
        const auto choiceClass = static_cast<ChoiceClass>(c);
        classCounts[c] =
            addFigure(grid, 1, int(c), tr("%1:").arg(className(choiceClass)), countNames[c]);
        // The costly classes get the colour that showDecisions gives their rows, so the counts
        // serve as a key to the table.
        if (isCostly(choiceClass))
            classCounts[c]->setStyleSheet(
                QStringLiteral("QLabel { background: %1; padding: 0 6px; }")
                    .arg(classRowColour(choiceClass).name()));
    }
    // Figure place 4 follows the classes, which take places 0 to 3 of this row; a further class
    // would need this one moved.
    forcedCount = addFigure(grid, 1, 4, tr("Forced:"), "forcedCount");
    forcedCount->setToolTip(tr("Choices where every choice open was worth the same: "
                               "counted in no class and left out of the skill figure"));
    skillBand = addFigure(grid, 2, 0, tr("Skill:"), "skillBand");
    skillFigure = addFigure(grid, 2, 1, tr("Lost per choice:"), "skillFigure");
    atBestPlay = addFigure(grid, 2, 2, tr("At best play:"), "atBestPlay");
    // The skill by kind of choice, each a line of words across two figures.
    rerollSkill = addFigure(grid, 3, 0, tr("Dice to roll again:"), "rerollSkill", headingFont, 3);
    categorySkill =
        addFigure(grid, 3, 2, tr("Category to score:"), "categorySkill", headingFont, 3);
    // Long in some languages: they wrap rather than widen the window.
    rerollSkill->setWordWrap(true);
    categorySkill->setWordWrap(true);
    sum = makeValue(box, "sum", headingFont);
    grid->addWidget(sum, 4, 0, 1, 7);
    helpButton = new QPushButton(QStringLiteral("?"), box);
    helpButton->setObjectName(QStringLiteral("helpButton"));
    helpButton->setToolTip(tr("What the classes and the luck mean"));
    helpButton->setAccessibleName(tr("What the classes and the luck mean"));
    // The width is taken from the height the style suggests, which makes a narrow button for its
    // single character.
    helpButton->setFixedWidth(helpButton->sizeHint().height());
    grid->addWidget(helpButton, 4, 10, Qt::AlignRight);
    working = makeValue(box, "working", headingFont);
    working->setText(tr("Working out best play..."));
    working->setStyleSheet(QStringLiteral("QLabel { color: #000080; }"));
    // This notice has a row of its own. fill() shows it while best play is missing and hides it
    // once the review is there.
    grid->addWidget(working, 5, 0, 1, 11);
    help = new QLabel(helpText() + u'\n' + bandsHelp(), box);
    help->setObjectName(QStringLiteral("help"));
    help->setWordWrap(true);
    help->setFrameShape(QFrame::StyledPanel);
    help->setMargin(pixels(reviewLayout.spacing));
    // Closed at first; the "?" button opens it. It lies in the grid's last row, so opening it
    // moves none of the figures' rows.
    help->hide();
    grid->addWidget(help, 6, 0, 1, 11);
    // Five figures of two columns use 0 to 9. Column 10 takes the spare width, which keeps the
    // captions close to their values and the help button at the right edge.
    grid->setColumnStretch(10, 1);
    return box;
}

QLayout* ReviewWindow::buildButtons()
{
    auto* row = new QHBoxLayout;
    previousMistake = makeButton(client(), tr("&Previous mistake"), "previousMistake");
    nextMistake = makeButton(client(), tr("&Next mistake"), "nextMistake");
    tryAgain = makeButton(client(), tr("&Try again"), "tryAgain");
    tryAgain->setToolTip(tr("The position with the choices hidden: choose again and see what "
                            "it costs"));
    playFromHere = makeButton(client(), tr("Play &from here"), "playFromHere");
    playFromHere->setToolTip(tr("A practice game from this position, on the game's screens"));
    // Hidden until setPlayFromHere supplies something to call.
    playFromHere->hide();
    closeButton = makeButton(client(), tr("&Close"), "closeButton");
    for (QPushButton* button : {previousMistake, nextMistake, tryAgain, playFromHere})
        row->addWidget(button);
    // The stretch holds Close at the right, apart from the buttons that work on the decisions.
    row->addStretch(1);
    row->addWidget(closeButton);
    return row;
}

QString ReviewWindow::shownCategory(int category) const
{
    return position->shownCategory(category);
}

QString ReviewWindow::shownGrandTotal() const
{
    return position->shownGrandTotal();
}

const screens::DieFaceSet& ReviewWindow::dieFaces() const
{
    // The faces belong to the position panel, so the reference must not be kept beyond this
    // window's life.
    return position->dieFaces();
}

void ReviewWindow::closeBox()
{
    // Closing only hides the window: the review and the selected row stay as they are until the
    // next showGame.
    hide();
}

bool ReviewWindow::keyPress(QChar key)
{
    // 0x1b is Escape. For any other key the answer is false and nothing is done.
    if (key.unicode() != 0x1b)
        return false;
    hide();
    return true;
}

void ReviewWindow::setPlayFromHere(PlayFromHere play)
{
    playFromHere_ = std::move(play);
    // An empty callable hides the button again, so the button is on offer just when there is
    // something to call.
    playFromHere->setVisible(bool(playFromHere_));
}

void ReviewWindow::showGame(std::vector<pentaro::JournalEntry> game, std::size_t firstDecision)
{
    game_ = std::move(game);
    firstDecision_ = firstDecision;
    // The old review goes before the window is shown. Until fill() has made a new one,
    // selectedDecision() then gives nothing, so rows left from the last game are not taken for
    // decisions of this one.
    review_.reset();
    show();
    fill();
    // The choices, the costliest chosen: where the player reads on.
    decisions->setFocus();
}

void ReviewWindow::showEvent(QShowEvent* event)
{
    tk::Form::showEvent(event);
    // fill() can also run while the window is hidden, when best play becomes ready late, so the
    // selected row may lie outside the part of the table in view. It is brought into view after
    // the base class has handled the event.
    if (const QList<QTableWidgetItem*> items = decisions->selectedItems(); !items.isEmpty())
        decisions->scrollToItem(items.front());
}

void ReviewWindow::fill()
{
    // Filling may take two passes. Without a strategy this one empties the window, shows the
    // notice and asks for best play; the ready signal then calls fill() again, which finds the
    // strategy and goes on below.
    const pentaro::Strategy* strategy = bestPlay_.strategy();
    if (!strategy) {
        // Raised before prepare(), so that a ready signal sent from within that call would find it
        // too.
        awaitingBestPlay_ = true;
        clearShown();
        working->show();
        tk::setWindowNews(this, tk::spokenLine(working->text()));
        bestPlay_.prepare();
        return;
    }
    review_ = pentaro::reviewGame(game_, *strategy);
    // Kept within the review, because showDecisions subtracts it from the size and an unsigned
    // result would wrap round. With 12 decisions and a start at 15 it becomes 12, and the table
    // has no rows.
    firstDecision_ = std::min(firstDecision_, review_->decisions.size());
    clearShown();
    working->hide();
    // Must come before summaryText() below, which reads its words from the labels filled here.
    showSummary(*review_);
    chart->plot(*review_, firstDecision_);
    showDecisions(*review_);
    // Told as the window comes up.
    tk::setWindowNews(this, summaryText(*review_));
}

QString ReviewWindow::summaryText(const pentaro::GameReview& review) const
{
    QStringList counts;
    // The counts and the sum are read back from the labels, so what is spoken is what is written.
    // This needs showSummary to have run for the same review; after clearShown the texts would be
    // empty.
    for (std::size_t c = 0; c < classCounts.size(); ++c)
        counts << tr("%1: %2").arg(className(static_cast<ChoiceClass>(c)), classCounts[c]->text());
    return tr("Final score %1. %2. %3.")
        .arg(review.finalScore)
        .arg(sum->text(), counts.join(QStringLiteral(", ")));
}

void ReviewWindow::clearShown()
{
    for (QLabel* label : {finalScore, expectedAtStart, choicesCost, luck, sum, forcedCount,
                          skillBand, skillFigure, atBestPlay, rerollSkill, categorySkill})
        label->clear();
    for (QLabel* label : classCounts)
        label->clear();
    chart->clear();
    // Removing the rows also removes the selection, so selectedDecision() gives nothing until a
    // new row is chosen.
    decisions->setRowCount(0);
    position->showNothing();
    // Called last, with the table empty. For a game without choices no selection follows, and this
    // call is what leaves the buttons in their final state.
    updateSteps();
}

void ReviewWindow::showSummary(const pentaro::GameReview& review)
{
    // The figures as the core writes them, so that the sum line adds up as
    // it is written.
    const pentaro::ShownSplit split = review.shownSplit();
    finalScore->setText(QString::number(review.finalScore));
    expectedAtStart->setText(tenthsText(split.expected));
    choicesCost->setText(tenthsText(split.cost));
    luck->setText(signedTenthsText(split.luck));
    for (std::size_t c = 0; c < classCounts.size(); ++c)
        classCounts[c]->setText(QString::number(review.countOf[c]));
    forcedCount->setText(QString::number(review.forcedCount));
    // The minus before the cost is part of the sentence, while the luck brings its own sign: 231 =
    // 245.3 expected − 18.0 cost +3.7 luck.
    sum->setText(
        tr("%1 = %2 expected \u2212 %3 cost %4 luck")
            .arg(review.finalScore)
            .arg(tenthsText(split.expected), tenthsText(split.cost), signedTenthsText(split.luck)));
    showSkill(review);
}

void ReviewWindow::showSkill(const pentaro::GameReview& review)
{
    const pentaro::ReviewSummary summary = pentaro::summarise(review);
    // The band is optional: a review can come without one, and a dash is shown then.
    skillBand->setText(summary.band ? bandName(*summary.band) : QStringLiteral("-"));
    // The two figures need at least one choice that counts. The two lines by kind make the same
    // test for themselves in skillLine, as a game may have choices of one kind and none of the
    // other.
    const bool any = summary.overall.decisions > 0;
    skillFigure->setText(
        any ? hundredthsText(pentaro::hundredthsOf(summary.overall.lostPerDecision()))
            : QStringLiteral("-"));
    atBestPlay->setText(any ? percentText(summary.overall.shareAtBestPlay()) : QStringLiteral("-"));
    rerollSkill->setText(skillLine(summary.rerolls));
    categorySkill->setText(skillLine(summary.categories));
}

void ReviewWindow::showDecisions(const pentaro::GameReview& review)
{
    // Row r stands for decision firstDecision_ + r of the review. selectedDecision, selectDecision
    // and showPosition convert in the same way, so a change to this rule has to reach all of them.
    const std::size_t shown = review.decisions.size() - firstDecision_;
    decisions->setRowCount(int(shown));
    // Empty before the first row, and an empty optional differs from any index, so the first row
    // passes the comparison below.
    std::optional<std::size_t> lastRoll;
    for (int row = 0; row < decisions->rowCount(); ++row) {
        const Decision& d = review.decisions[firstDecision_ + std::size_t(row)];
        decisions->setItem(row, TurnColumn, cell(QString::number(d.turn), Qt::AlignRight));
        decisions->setItem(row, RollColumn, cell(rollName(d.roll)));
        decisions->setItem(row, DiceColumn, cell(screens::diceText(d.dice)));
        // A roll's luck on the first of the choices it dealt.
        QTableWidgetItem* luckItem = cell({}, Qt::AlignRight);
        // Decisions with roll indexes 4, 4 and 5 show luck in the first and third rows. The range
        // test leaves the cell empty when the review holds no luck for that roll.
        if (d.rollIndex < review.rolls.size() && lastRoll != d.rollIndex) {
            const pentaro::RollLuck& roll = review.rolls[d.rollIndex];
            luckItem->setText(luckText(roll));
            luckItem->setToolTip(spokenLuck(roll));
            // A screen reader gets the words, since the triangle in the cell may be read badly or
            // not at all.
            luckItem->setData(Qt::AccessibleTextRole, spokenLuck(roll));
        }
        lastRoll = d.rollIndex;
        decisions->setItem(row, LuckColumn, luckItem);
        decisions->setItem(row, ChoiceColumn, cell(choiceText(d, d.chosen)));
        decisions->setItem(row, BestColumn, cell(choiceText(d, d.best)));
        decisions->setItem(
            row, CostColumn,
            cell(d.forced ? tr("forced") : tenthsText(tenthsOf(d.cost)), Qt::AlignRight));
        // A forced choice has no class to show: its cell stays empty, and the cost column says
        // "forced" in place of a figure.
        decisions->setItem(row, ClassColumn, cell(d.forced ? QString() : className(d.choiceClass)));
        if (d.forced)
            decisions->item(row, CostColumn)
                ->setToolTip(tr("Every choice open was worth the same: no choice to judge"));
        // The colouring waits until the row's cells are set, because item() gives null for a cell
        // that has none.
        if (!d.forced && isCostly(d.choiceClass)) {
            for (int column = 0; column < decisions->columnCount(); ++column)
                decisions->item(row, column)->setBackground(classRowColour(d.choiceClass));
        }
    }
    // The costliest choice first: the one most worth a look.
    const auto first = review.decisions.begin() + std::ptrdiff_t(firstDecision_);
    // Of equal costs max_element gives the first, so a game with no cost anywhere opens on its
    // first shown choice. The raw costs are compared, not the tenths in the table, so two rows
    // that look equal may still differ.
    const auto costliest =
        std::max_element(first, review.decisions.end(),
                         [](const Decision& a, const Decision& b) { return a.cost < b.cost; });
    // The end means that there are no rows. Otherwise the index is counted from the start of the
    // whole review, not from the first row shown, as selectDecision expects.
    if (costliest != review.decisions.end())
        selectDecision(std::size_t(costliest - review.decisions.begin()));
    else
        position->showNothing(tr("No choices were made in this game."));
}

std::optional<std::size_t> ReviewWindow::selectedDecision() const
{
    const QList<QTableWidgetItem*> items = decisions->selectedItems();
    if (!review_ || items.isEmpty())
        return std::nullopt;
    // The result counts from the start of the review, so it can be used directly on its decisions.
    return firstDecision_ + std::size_t(items.front()->row());
}

void ReviewWindow::selectDecision(std::optional<std::size_t> index)
{
    // Anything without a row is ignored: no index, one before the first shown decision, or one
    // past the end. The second test also protects the unsigned subtraction below.
    if (!index || *index < firstDecision_ || !review_ || *index >= review_->decisions.size())
        return;
    const int row = int(*index - firstDecision_);
    // Selecting the row sets off the table's selection handler, which shows the position and
    // updates the buttons, so neither is done here.
    decisions->selectRow(row);
    decisions->scrollToItem(decisions->item(row, 0));
}

void ReviewWindow::showPosition(int row)
{
    if (!review_ || row < 0 || row >= decisions->rowCount())
        return;
    position->showDecision(review_->decisions[firstDecision_ + std::size_t(row)]);
}

void ReviewWindow::updateSteps()
{
    const std::optional<std::size_t> at = selectedDecision();
    // The search runs over the whole review and may find a costly choice from before the first
    // row. That one cannot be selected, so it must not enable the button.
    const auto before = [this](std::optional<std::size_t> index) {
        return index && *index >= firstDecision_;
    };
    // The review is tested first because the search needs one to read; without it the button is
    // disabled.
    previousMistake->setEnabled(review_ && before(pentaro::previousCostly(*review_, at)));
    nextMistake->setEnabled(review_ && pentaro::nextCostly(*review_, at).has_value());
    const Decision* d = at ? &review_->decisions[*at] : nullptr;
    // A second try at a costly choice; a practice game from any position of
    // the game.
    tryAgain->setEnabled(d && !d->forced && isCostly(d->choiceClass) && !position->isTrying());
    playFromHere->setEnabled(d != nullptr);
}

void ReviewWindow::hideChoices(bool hidden)
{
    // These four columns would give the answer away during a try. Turn, roll, dice and luck stay,
    // as they tell only what the player knew.
    for (const Column column : {ChoiceColumn, BestColumn, CostColumn, ClassColumn})
        decisions->setColumnHidden(column, hidden);
    // Try again depends on whether a try is running, so the buttons are set anew both when one
    // begins and when it ends.
    updateSteps();
}

} // namespace history
