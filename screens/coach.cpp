#include "screens/coach.h"

#include "screens/forms.h"
#include "screens/roll_screens.h"
#include "screens/score_sheet_screen.h"

#include "core/category_scoring.h"
#include "core/strategy.h"

#include <QCoreApplication>

namespace screens {

namespace {

QString expectation(double points)
{
    return QStringLiteral("Best play expects %1 more points from here").arg(points, 0, 'f', 1);
}

void say(tk::Label* line, const QString& text)
{
    line->setText(text);
    line->show();
}

// A remark is worth making only when the choice cost more than a point.
constexpr double noticeableCost = 1.0;

} // namespace

Coach::Coach(Forms& forms)
    : forms_(forms)
{
}

Coach::~Coach()
{
    if (solver_.joinable())
        solver_.join();
}

void Coach::hintOnFirstRoll()
{
    request(Screen::FirstRoll);
}

void Coach::hintOnSecondRoll()
{
    request(Screen::SecondRoll);
}

void Coach::hintOnSheet()
{
    request(Screen::Sheet);
}

void Coach::request(Screen screen)
{
    engaged_ = true;
    if (strategy_) {
        deliver(screen);
        return;
    }
    pending_ = screen;
    askedChoice_ = choiceOn(screen);
    say(lineOn(screen), QStringLiteral("Working out best play..."));
    startSolving();
}

RollScreen& Coach::rollScreen(Screen screen)
{
    if (screen == Screen::FirstRoll)
        return forms_.dice();
    return forms_.dice1();
}

tk::Form& Coach::formOn(Screen screen)
{
    if (screen == Screen::Sheet)
        return forms_.dice2();
    return rollScreen(screen);
}

tk::Label* Coach::lineOn(Screen screen)
{
    return screen == Screen::Sheet ? forms_.dice2().coachLine : rollScreen(screen).coachLine;
}

QString Coach::choiceOn(Screen screen)
{
    if (screen == Screen::Sheet)
        return forms_.dice2().Combo1->currentText();
    const RollScreen& roll = rollScreen(screen);
    QString ticks;
    for (const QCheckBox* box : {roll.Check5, roll.Check1, roll.Check2, roll.Check3, roll.Check4})
        ticks += box->isChecked() ? u'1' : u'0';
    return ticks;
}

void Coach::deliver(Screen screen, bool choose)
{
    if (screen == Screen::Sheet) {
        ScoreSheetScreen& sheet = forms_.dice2();
        const pentaro::CategoryHint hint = strategy_->adviseCategory(forms_.sheet, forms_.state);
        if (hint.best == 0)
            return;
        if (choose)
            sheet.Combo1->setEditText(QString::number(hint.best));
        say(sheet.coachLine, expectation(hint.bestValue));
        return;
    }
    RollScreen& roll = rollScreen(screen);
    const int rollsLeft = screen == Screen::FirstRoll ? 2 : 1;
    const pentaro::RerollHint hint = strategy_->adviseReroll(forms_.sheet, forms_.state, rollsLeft);
    if (choose) {
        roll.setMarks(hint.best);
        if (pentaro::rerollMask(hint.best) == 0)
            roll.Command3->setFocus();
    }
    say(roll.coachLine, expectation(hint.bestValue));
}

void Coach::startSolving()
{
    if (solver_.joinable())
        return;
    solver_ = std::thread([this] {
        auto strategy = std::make_shared<const pentaro::Strategy>();
        QMetaObject::invokeMethod(
            this, [this, strategy] { solved(strategy); }, Qt::QueuedConnection);
    });
}

void Coach::solved(std::shared_ptr<const pentaro::Strategy> strategy)
{
    if (solver_.joinable())
        solver_.join();
    if (!strategy_)
        strategy_ = std::move(strategy);
    emit ready();
    const Screen screen = std::exchange(pending_, Screen::None);
    if (forms_.program.ended() || screen == Screen::None)
        return;
    // A player who has chosen for himself meanwhile keeps his choice: the
    // late hint only tells what best play expects.
    if (formOn(screen).isActiveForm())
        deliver(screen, choiceOn(screen) == askedChoice_);
}

void Coach::prepare()
{
    if (!strategy_)
        startSolving();
}

void Coach::waitUntilReady()
{
    if (!strategy_ && !solver_.joinable())
        startSolving();
    while (!strategy_)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void Coach::useStrategy(std::shared_ptr<const pentaro::Strategy> strategy)
{
    if (solver_.joinable())
        solver_.join();
    strategy_ = std::move(strategy);
}

void Coach::noteReroll(const pentaro::DiceMarks& marks, int rollsLeft, tk::Form& next)
{
    if (!engaged_ || !strategy_)
        return;
    const auto cost = strategy_->adviseReroll(forms_.sheet, forms_.state, rollsLeft).cost(marks);
    if (cost && *cost > noticeableCost)
        remark(next, QStringLiteral("That choice cost about %1 points").arg(*cost, 0, 'f', 1));
}

void Coach::noteScoring(const QString& choice)
{
    if (!engaged_ || !strategy_)
        return;
    const auto category = pentaro::categoryNumber(choice.toStdString());
    if (!category)
        return;
    const auto cost = strategy_->adviseCategory(forms_.sheet, forms_.state).cost(*category);
    if (cost && *cost > noticeableCost)
        remark(forms_.dice(),
               QStringLiteral("That choice cost about %1 points").arg(*cost, 0, 'f', 1));
}

void Coach::remark(tk::Form& form, const QString& text)
{
    remarkFor_ = &form;
    remark_ = text;
}

void Coach::screenActivated(tk::Form& form, tk::Label& line, bool fresh)
{
    if (remarkFor_ == &form) {
        say(&line, remark_);
        remarkFor_ = nullptr;
    } else if (fresh) {
        line.hide();
    }
}

} // namespace screens
