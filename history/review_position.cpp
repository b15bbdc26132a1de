// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "history/review_position.h"

#include "history/review_chart.h"
#include "history/review_texts.h"
#include "screens/points_text.h"
#include "screens/sheet_cells.h"
#include "toolkit/controls.h"
#include "toolkit/style.h"
#include "toolkit/twips.h"

#include "core/game_review.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace history {

using pentaro::Alternative;
using pentaro::Decision;
using pentaro::DecisionKind;
using screens::cellCaption;
using screens::cellOfCategory;
using screens::cellOfTotal;
using screens::SheetCell;
using tk::pixels;
namespace totals = screens::totals;

namespace {

// The panel's geometry, in twips.
struct PositionLayout {
    // Twice in use: the widget is fixed to this width, and faceGeometry() centres the row of dice
    // in it. The two have to agree, or the dice would sit off centre.
    int width;
    // Also the margin round the sheet's grid and inside the box that tells a try's result; four
    // times it is the gap between the sheet's two halves.
    int spacing;
    // The frames are drawn on a widget of this height as well, so it must leave room for the
    // dashed frame above and below a face.
    int diceHeight;
    int faceStep; // from one die's face to the next
    int faceTop;
    int rowPadding;   // a table row's height beyond its text
    int yourFrame;    // from a face to the solid frame round it
    int bestFrame;    // from a face to the dashed frame round it
    int framePen;     // the frames' line
    int sheetPadding; // inside a marked cell of the sheet
};
// A die can carry both frames, so they must not touch. The pen runs along the middle of its
// rectangle: the solid line covers 15 to 45 twips from the face, the dashed one 60 to 90, which
// leaves 15 between them. The dashed frame thus reaches 90 above the face, within the 120 of
// faceTop.
constexpr PositionLayout positionLayout{
    .width = 5460,
    .spacing = 90,
    .diceHeight = 1380,
    .faceStep = 1020,
    .faceTop = 120,
    .rowPadding = 90,
    .yourFrame = 30,
    .bestFrame = 75,
    .framePen = 30,
    .sheetPadding = 15,
};

constexpr tk::FontSpec headingFont{"MS Sans Serif", 9.75};
// Shared by the frames round the dice and the borders on the sheet, so that both kinds of decision
// are marked alike.
const QColor markColour(0, 0, 0);
const QColor noteColour(0, 0, 128);

// The sheet as the panel shows it: caption and cell, in two columns.
const std::array<SheetCell, 18> sheetLines = {
    // The upper section.
    cellOfCategory(1), cellOfCategory(2), cellOfCategory(3), cellOfCategory(4), cellOfCategory(5),
    cellOfCategory(6), cellOfTotal(totals::score), cellOfTotal(totals::bonus),
    cellOfTotal(totals::upper),
    // The lower section.
    cellOfCategory(7), cellOfCategory(8), cellOfCategory(9), cellOfCategory(10), cellOfCategory(11),
    cellOfCategory(12), cellOfCategory(13), cellOfTotal(totals::lower), cellOfTotal(totals::grand)};
// Six categories and three totals make the upper section, seven categories and two totals the
// lower: nine lines each. A line added to one section alone would push the other's lines into the
// wrong column.
constexpr int sheetColumnLength = 9;

// Where the five faces stand, in twips, with the row centred in the panel: the faces span four
// steps and one face width, and half of what is left goes to the left. The dice, their frames and
// the tick boxes under them all take their places from here, so they stay in line with one
// another.
screens::DieFaceGeometry faceGeometry()
{
    screens::DieFaceGeometry geometry;
    const int left = (positionLayout.width - 4 * positionLayout.faceStep - geometry.faceWidth) / 2;
    for (std::size_t k = 0; k < 5; ++k)
        geometry.faceAt[k] = {left + int(k) * positionLayout.faceStep, positionLayout.faceTop};
    return geometry;
}

// Makes a table item that has no owner yet; the table takes it over in setItem(). The vertical
// centring is added here because setTextAlignment() replaces the whole alignment, not just its
// horizontal part.
QTableWidgetItem* cell(const QString& text, Qt::Alignment align = Qt::AlignLeft)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(align | Qt::AlignVCenter);
    return item;
}

// The dice of a reroll mask by number, for the sentences under the dice. Die k is bit k - 1: mask
// 22 (16 + 4 + 2) gives "2, 3, 5". A mask of 0 gives an empty text, so showMarks() words that case
// separately.
QString diceList(int mask)
{
    QStringList dice;
    for (int k = 1; k <= 5; ++k) {
        if (mask & (1 << (k - 1)))
            dice << QString::number(k);
    }
    return dice.join(QStringLiteral(", "));
}

// The reroll mask as the marks of a roll screen.
bool rolledAgain(int mask, int die)
{
    return (mask & (1 << (die - 1))) != 0;
}

// Looks a choice up among those the decision offered; null if it was not one of them. What
// `choice` means follows the decision's kind: a mask of dice for a reroll, a category number
// otherwise. The pointer goes into d.alternatives, so it is good only as long as `d` lives
// unchanged.
const Alternative* alternativeOf(const Decision& d, int choice)
{
    const auto found = std::find_if(d.alternatives.begin(), d.alternatives.end(),
                                    [choice](const Alternative& a) { return a.choice == choice; });
    return found == d.alternatives.end() ? nullptr : &*found;
}

} // namespace

// Frames round the dice faces: solid round the dice the player rolled
// again, dashed (and further out) round those best play would roll again,
// so that the two are told apart by shape as well as place.
class DieMarkFrames : public QWidget {
public:
    DieMarkFrames(QWidget* parent, const screens::DieFaceGeometry& geometry)
        : QWidget(parent)
        , geometry_(geometry)
    {
        // This widget lies over the whole dice box, so without this it would take the mouse events
        // meant for what is beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    // Both are reroll masks, die k at bit k - 1; 0 draws no frame. They are kept as given, so that
    // yours() and best() can tell what is marked.
    void setMarks(int yours, int best)
    {
        yours_ = yours;
        best_ = best;
        update();
    }
    int yours() const { return yours_; }
    int best() const { return best_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        for (int k = 1; k <= 5; ++k) {
            const QPoint at = geometry_.faceAt[std::size_t(k - 1)];
            // The geometry is in twips and the painter works in pixels, so each measure is
            // converted on its own.
            const QRect face(pixels(at.x()), pixels(at.y()), pixels(geometry_.faceWidth),
                             pixels(geometry_.faceHeight));
            if (rolledAgain(yours_, k))
                frame(painter, face, positionLayout.yourFrame, Qt::SolidLine);
            if (rolledAgain(best_, k))
                frame(painter, face, positionLayout.bestFrame, Qt::DashLine);
        }
    }

private:
    // Draws the frame `margin` twips outside the face on all four sides. Without a brush the
    // middle stays clear and the pips show through.
    static void frame(QPainter& painter, const QRect& face, int margin, Qt::PenStyle style)
    {
        QPen pen(markColour, pixels(positionLayout.framePen), style);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const int m = pixels(margin);
        painter.drawRect(face.adjusted(-m, -m, m, m));
    }

    screens::DieFaceGeometry geometry_;
    int yours_ = 0;
    int best_ = 0;
};

// Builds the panel from top to bottom in the order it is read. All the parts are made before the
// closing setTrying(), which shows or hides nearly every one of them.
ReviewPosition::ReviewPosition(QWidget* parent)
    : QWidget(parent)
{
    setFixedWidth(pixels(positionLayout.width));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("positionHeading"));
    heading_->setFont(headingFont.toFont());
    heading_->setWordWrap(true);
    column->addWidget(heading_);
    column->addWidget(buildDice());
    column->addWidget(buildTry());
    marksSaid_ = new QLabel(this);
    marksSaid_->setObjectName(QStringLiteral("marksSaid"));
    marksSaid_->setWordWrap(true);
    column->addWidget(marksSaid_);
    column->addWidget(buildSheet());

    bestExpects_ = new QLabel(this);
    bestExpects_->setObjectName(QStringLiteral("bestExpects"));
    bestExpects_->setFont(tk::formFont.toFont());
    bestExpects_->setWordWrap(true);
    bestExpects_->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(noteColour.name()));
    column->addWidget(bestExpects_);
    alternatives_ = new QTableWidget(0, 3, this);
    alternatives_->setObjectName(QStringLiteral("alternatives"));
    alternatives_->setHorizontalHeaderLabels(
        {QCoreApplication::translate("history::ReviewWindow", "Choice"),
         QCoreApplication::translate("history::ReviewWindow", "Points to come"),
         QCoreApplication::translate("history::ReviewWindow", "Cost")});
    alternatives_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tk::leaveByTab(alternatives_);
    alternatives_->setSelectionMode(QAbstractItemView::NoSelection);
    alternatives_->verticalHeader()->hide();
    alternatives_->verticalHeader()->setDefaultSectionSize(alternatives_->fontMetrics().height() +
                                                           pixels(positionLayout.rowPadding));
    alternatives_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // After the call for all columns, which would otherwise undo it: the choice's text takes the
    // width that the two columns of numbers leave.
    alternatives_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    column->addWidget(alternatives_, 1);
    // Takes the room the alternatives leave while they are hidden.
    column->addStretch(0);
    // Brings the panel into its resting state: no decision is held yet, so the controls of a try
    // are hidden and the result, still without text, is too.
    setTrying(false);
}

// Defined here because faces_ comes from make_unique, and a unique_ptr can delete its object only
// where the type is complete, as DieFaceSet is in this file.
ReviewPosition::~ReviewPosition() = default;

QWidget* ReviewPosition::buildDice()
{
    diceBox_ = new QWidget(this);
    diceBox_->setObjectName(QStringLiteral("positionDice"));
    diceBox_->setFixedHeight(pixels(positionLayout.diceHeight));
    const screens::DieFaceGeometry geometry = faceGeometry();
    faces_ = std::make_unique<screens::DieFaceSet>(diceBox_, geometry);
    frames_ = new DieMarkFrames(diceBox_, geometry);
    frames_->setObjectName(QStringLiteral("diceMarks"));
    // The dice box has no layout, so the frames get their place by hand: the whole box, which lets
    // them use the same coordinates as the faces.
    frames_->setGeometry(0, 0, pixels(positionLayout.width), pixels(positionLayout.diceHeight));
    // Above whatever the faces put in the box, so that the frames are not covered.
    frames_->raise();
    return diceBox_;
}

// Lays the lines out in a grid of five columns: caption and value, a gap, caption and value. The
// value labels go into sheetValues_ in the order of sheetLines, and showSheet(), shownCategory()
// and shownGrandTotal() count on that match.
QWidget* ReviewPosition::buildSheet()
{
    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("positionSheet"));
    box->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(box);
    const int spacing = pixels(positionLayout.spacing);
    grid->setContentsMargins(spacing, spacing, spacing, spacing);
    grid->setVerticalSpacing(0);
    for (std::size_t i = 0; i < sheetLines.size(); ++i) {
        const int row = int(i) % sheetColumnLength;
        const int column = int(i) / sheetColumnLength * 3;
        grid->addWidget(new QLabel(cellCaption(sheetLines[i]), box), row, column);
        auto* value = new QLabel(box);
        value->setObjectName(QStringLiteral("sheetValue%1").arg(i));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Room for five digits from the outset, so that the columns do not shift as values come
        // and go.
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("00000")));
        grid->addWidget(value, row, column + 1);
        sheetValues_.push_back(value);
    }
    grid->setColumnMinimumWidth(2, pixels(positionLayout.spacing * 4));
    grid->setColumnStretch(2, 1);
    return box;
}

// The controls of a try: tick boxes for a reroll, a list for a category, one button for both.
// setTrying() hides them one by one and leaves the box itself alone, because the result shares the
// box and has to stay in view once the try is over.
QWidget* ReviewPosition::buildTry()
{
    tryBox_ = new QWidget(this);
    tryBox_->setObjectName(QStringLiteral("tryBox"));
    auto* column = new QVBoxLayout(tryBox_);
    column->setContentsMargins(0, 0, 0, 0);
    ticksRow_ = new QWidget(tryBox_);
    const screens::DieFaceGeometry geometry = faceGeometry();
    const QString tickName =
        QCoreApplication::translate("history::ReviewWindow", "Roll die %1 again");
    for (int k = 1; k <= 5; ++k) {
        auto* tick = new QCheckBox(QString::number(k), ticksRow_);
        tick->setObjectName(QStringLiteral("tryDie%1").arg(k));
        tick->setAccessibleName(tickName.arg(k));
        tick->setToolTip(tickName.arg(k));
        // The tick is placed by hand, so it needs its final size before its width can be used to
        // centre it under its die.
        tick->adjustSize();
        const int centre = pixels(geometry.faceAt[std::size_t(k - 1)].x() + geometry.faceWidth / 2);
        tick->move(centre - tick->width() / 2, 0);
        ticks_[std::size_t(k - 1)] = tick;
    }
    // No layout manages the ticks, so the row cannot work out a height from them and is told one.
    ticksRow_->setFixedHeight(ticks_[0]->height());
    column->addWidget(ticksRow_);
    tryPrompt_ = new QLabel(tryBox_);
    tryPrompt_->setObjectName(QStringLiteral("tryPrompt"));
    tryPrompt_->setWordWrap(true);
    column->addWidget(tryPrompt_);
    auto* row = new QHBoxLayout;
    categories_ = new QComboBox(tryBox_);
    categories_->setObjectName(QStringLiteral("tryCategory"));
    categories_->setAccessibleName(
        QCoreApplication::translate("history::ReviewWindow", "Category to score"));
    row->addWidget(categories_, 1);
    choose_ =
        new QPushButton(QCoreApplication::translate("history::ReviewWindow", "C&hoose"), tryBox_);
    choose_->setObjectName(QStringLiteral("tryChoose"));
    row->addWidget(choose_);
    // When the list is hidden, for a reroll, this takes the free width and the button stays at the
    // left; while the list shows, its stretch of 1 takes that width instead.
    row->addStretch(0);
    column->addLayout(row);
    tryResult_ = new QLabel(this);
    tryResult_->setObjectName(QStringLiteral("tryResult"));
    tryResult_->setWordWrap(true);
    tryResult_->setFrameShape(QFrame::StyledPanel);
    tryResult_->setMargin(pixels(positionLayout.spacing));
    // Takes the focus once a try is chosen, so that a screen reader reads
    // what it cost (the controls of the try are gone).
    tryResult_->setFocusPolicy(Qt::StrongFocus);
    column->addWidget(tryResult_);
    connect(choose_, &QPushButton::clicked, this, [this] { chooseTried(); });
    return tryBox_;
}

// Switches between the answers and the controls of a try. It reads decision_ and the text of
// tryResult_, so callers set both first. With no decision held, `reroll` is false. The signal goes
// out last, with the panel already switched, and only on a real change: stepping through decisions
// with no try open tells listeners nothing.
void ReviewPosition::setTrying(bool trying)
{
    const bool changed = trying != trying_;
    trying_ = trying;
    const bool reroll = decision_ && decision_->kind == DecisionKind::Reroll;
    ticksRow_->setVisible(trying && reroll);
    categories_->setVisible(trying && !reroll);
    tryPrompt_->setVisible(trying);
    choose_->setVisible(trying);
    tryResult_->setVisible(!tryResult_->text().isEmpty());
    marksSaid_->setVisible(!trying);
    bestExpects_->setVisible(!trying);
    alternatives_->setVisible(!trying);
    if (changed)
        emit tryingChanged(trying);
}

void ReviewPosition::showNothing(const QString& heading)
{
    // From here on startTry() and chooseTried() return at once, until showDecision() gives them a
    // decision again.
    decision_.reset();
    heading_->setText(heading);
    hideAllPips(*faces_);
    frames_->setMarks(0, 0);
    marksSaid_->clear();
    for (QLabel* value : sheetValues_) {
        value->clear();
        value->setStyleSheet({});
    }
    bestExpects_->clear();
    alternatives_->setRowCount(0);
    tryResult_->clear();
    setTrying(false);
}

void ReviewPosition::showDecision(const Decision& d)
{
    // Compared before decision_ is overwritten. A different decision drops the last try's result;
    // showing the same one again keeps it.
    if (!decision_ || decision_->turn != d.turn || decision_->roll != d.roll ||
        decision_->kind != d.kind)
        tryResult_->clear();
    decision_ = d;
    heading_->setText(
        QCoreApplication::translate("history::ReviewWindow", "Turn %1, %2 roll: you chose %3")
            .arg(d.turn)
            .arg(rollName(d.roll), choiceText(d, d.chosen)));
    for (int k = 1; k <= 5; ++k)
        drawDie(*faces_, k, d.dice[static_cast<std::size_t>(k - 1)]);
    showMarks(d);
    showSheet(d, true);
    // The number goes in as ready text at %1; the count passed to translate() only picks the
    // plural form of the sentence.
    const int plural = screens::pluralOfTenths(d.bestValue);
    bestExpects_->setText(QCoreApplication::translate("history::ReviewWindow",
                                                      "Best play expects %1 more points from here",
                                                      nullptr, plural)
                              .arg(tenthsText(pentaro::tenthsOf(d.bestValue))));
    showAlternatives(d);
    setTrying(false);
}

// Marks the player's choice and best play's, and says in words what the frames mean, so that
// nobody depends on seeing them.
void ReviewPosition::showMarks(const Decision& d)
{
    if (d.kind == DecisionKind::Reroll) {
        frames_->setMarks(d.chosen, d.best);
        const QString yours =
            d.chosen == 0
                ? tr("Solid frame: the dice you rolled again (none: you stopped).")
                : tr("Solid frame: the dice you rolled again (%1).").arg(diceList(d.chosen));
        const QString best =
            d.best == 0 ? tr("Dashed frame: the dice best play would roll again (none: it stops).")
                        : tr("Dashed frame: the dice best play would roll again (%1).")
                              .arg(diceList(d.best));
        marksSaid_->setText(yours + u'\n' + best);
    } else {
        // For a category decision `chosen` and `best` are category numbers, not masks. Passed on,
        // category 5 would be read as bits 1 and 4 and frame dice 1 and 3.
        frames_->setMarks(0, 0);
        marksSaid_->setText(tr("On the sheet, solid frame: your choice (%1); dashed frame: best "
                               "play's (%2); double frame: both.")
                                .arg(choiceText(d, d.chosen), choiceText(d, d.best)));
    }
}

// Fills the sheet as it stood at the decision. With `marked` false it shows no choice at all,
// which startTry() needs so as not to give the answer away.
void ReviewPosition::showSheet(const Decision& d, bool marked)
{
    for (std::size_t i = 0; i < sheetLines.size(); ++i) {
        QLabel* value = sheetValues_[i];
        const int category = sheetLines[i].category;
        value->setText(QString::fromStdString(screens::cellText(d.sheet, sheetLines[i])));
        // The labels are used again for each decision, so a frame or description left from the
        // last one has to go before the early exits below.
        value->setStyleSheet({});
        value->setAccessibleDescription({});
        if (!marked || d.kind != DecisionKind::Category || category == 0)
            continue;
        const bool yours = category == d.chosen;
        const bool best = category == d.best;
        if (!yours && !best)
            continue;
        // The points the choice adds, in the open cell it fills.
        value->setText(QString::number(categoryPoints(category, d)));
        // One label has one border, so a choice that is both the player's and best play's gets a
        // double one. A double line needs room for two strokes and the space between, hence three
        // times the pen: 90 twips instead of 30.
        const char* style = yours && best ? "double" : (yours ? "solid" : "dashed");
        value->setStyleSheet(
            QStringLiteral("QLabel { border: %1px %2 %3; padding: 0 %4px; "
                           "font-weight: bold; }")
                .arg(pixels(yours && best ? 3 * positionLayout.framePen : positionLayout.framePen))
                .arg(QLatin1String(style), markColour.name())
                .arg(pixels(positionLayout.sheetPadding)));
        // The border means nothing to a screen reader, so the mark is given in words too.
        value->setAccessibleDescription(
            yours && best ? QCoreApplication::translate("history::ReviewWindow",
                                                        "your choice and best play's")
            : yours       ? QCoreApplication::translate("history::ReviewWindow", "your choice")
                    : QCoreApplication::translate("history::ReviewWindow", "best play's choice"));
    }
}

void ReviewPosition::showAlternatives(const Decision& d)
{
    const std::vector<Alternative> shown = pentaro::shownAlternatives(d);
    alternatives_->setRowCount(int(shown.size()));
    for (int i = 0; i < alternatives_->rowCount(); ++i) {
        const Alternative& a = shown[static_cast<std::size_t>(i)];
        alternatives_->setItem(i, 0, cell(choiceText(d, a.choice)));
        // shownValue() is passed straight on as tenths, whereas the cost has to go through
        // tenthsOf() first.
        alternatives_->setItem(i, 1, cell(tenthsText(pentaro::shownValue(d, a)), Qt::AlignRight));
        alternatives_->setItem(i, 2, cell(tenthsText(pentaro::tenthsOf(a.cost)), Qt::AlignRight));
        if (a.choice != d.chosen)
            continue;
        // The player's own row stands out by bold type and a tool tip as well as by the colour of
        // its class. If the choice is not among the alternatives shown, no row is marked.
        for (int column = 0; column < alternatives_->columnCount(); ++column) {
            QTableWidgetItem* item = alternatives_->item(i, column);
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
            item->setBackground(classRowColour(d.choiceClass));
            item->setToolTip(QCoreApplication::translate("history::ReviewWindow", "Your choice"));
        }
    }
}

// Puts the held decision to the player again with every hint removed: the heading no longer names
// the choice, the frames and sheet marks go, and setTrying() hides the table and best play's
// expectation. Does nothing without a decision or while a try is open.
void ReviewPosition::startTry()
{
    if (!decision_ || trying_)
        return;
    const Decision& d = *decision_;
    heading_->setText(
        tr("Turn %1, %2 roll: what do you choose?").arg(d.turn).arg(rollName(d.roll)));
    frames_->setMarks(0, 0);
    showSheet(d, false);
    // Before setTrying(), which keeps the result in view for as long as it has text.
    tryResult_->clear();
    for (QCheckBox* tick : ticks_)
        tick->setChecked(false);
    categories_->clear();
    if (d.kind == DecisionKind::Reroll) {
        tryPrompt_->setText(tr("Tick the dice to roll again (none to stop and score), then "
                               "press Choose."));
    } else {
        tryPrompt_->setText(tr("Pick the category to score, then press Choose."));
        // Only categories open to the decision are offered, in sheet order, which says nothing of
        // their worth. The category number travels as the item's data, where triedChoice() reads
        // it back.
        for (int category = 1; category <= pentaro::categoryCount; ++category) {
            if (alternativeOf(d, category))
                categories_->addItem(choiceText(d, category), category);
        }
    }
    setTrying(true);
    if (d.kind == DecisionKind::Reroll)
        ticks_[0]->setFocus();
    else
        categories_->setFocus();
}

// The try in the same terms as Alternative::choice: the category number, or the mask of ticked
// dice. Dice 1 and 4 ticked give 1 + 8 = 9; no tick gives 0, which means stopping. An empty list
// also gives 0, as there is no data to read.
int ReviewPosition::triedChoice() const
{
    if (!decision_)
        return 0;
    if (decision_->kind == DecisionKind::Category)
        return categories_->currentData().toInt();
    int mask = 0;
    for (int k = 1; k <= 5; ++k) {
        if (ticks_[std::size_t(k - 1)]->isChecked())
            mask |= 1 << (k - 1);
    }
    return mask;
}

void ReviewPosition::chooseTried()
{
    if (!decision_ || !trying_)
        return;
    // A copy, because showDecision() below assigns decision_ and would otherwise be writing over
    // its own argument.
    const Decision d = *decision_;
    const Alternative* tried = alternativeOf(d, triedChoice());
    // A choice the decision did not offer leaves the try open, with nothing changed.
    if (!tried)
        return;
    // Judged in the tenths that are shown, so that words and number agree: a choice whose cost
    // comes to 0 tenths is called best play, even if it is not the one in d.best.
    const pentaro::Tenths cost = pentaro::tenthsOf(tried->cost);
    const QString now =
        cost == 0 ? tr("This time you chose %1: best play.").arg(choiceText(d, tried->choice))
                  : tr("This time you chose %1: it costs %2 (%3).")
                        .arg(choiceText(d, tried->choice), tenthsText(cost),
                             className(pentaro::classOfShownCost(cost)));
    const QString then = tr("In the game you chose %1, which cost %2; best play is %3.")
                             .arg(choiceText(d, d.chosen), tenthsText(pentaro::tenthsOf(d.cost)),
                                  choiceText(d, d.best));
    // Ends the try and brings the answers back. The result was emptied when the try began, so
    // setTrying() hides it here; that is why its text is set afterwards and it is then shown
    // explicitly, before it takes the focus.
    showDecision(d);
    tryResult_->setText(now + u'\n' + then);
    tryResult_->show();
    tryResult_->setFocus();
}

// The text as it stands on the sheet, so for a marked category it is the points the choice would
// add. Empty if no line has that category.
QString ReviewPosition::shownCategory(int category) const
{
    for (std::size_t i = 0; i < sheetLines.size(); ++i) {
        if (sheetLines[i].category == category)
            return sheetValues_[i]->text();
    }
    return {};
}

QString ReviewPosition::shownGrandTotal() const
{
    // The grand total is the last of sheetLines, so its label is the last one too; a line added
    // after it would break this.
    return sheetValues_.back()->text();
}

int ReviewPosition::markedYours() const
{
    // A mask of dice, as in setMarks(). It is 0 for a category decision, during a try and when
    // nothing is shown, as well as when the player stopped.
    return frames_->yours();
}

int ReviewPosition::markedBest() const
{
    return frames_->best();
}

} // namespace history
