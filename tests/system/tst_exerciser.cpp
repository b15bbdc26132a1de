// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The random exerciser: from one printed seed, a long run of random actions
// across every form of the program, each followed by the checks of
// GameWatch. When an action ends the program, a fresh program starts and the
// run goes on. A failure prints the seed, the action's number and the last
// actions, so that PENTARO_SEED replays it; PENTARO_ACTIONS sets the length.
#include "tests/system/game_watch.h"
#include "tests/system/random_player.h"

#include <QElapsedTimer>

#include <deque>
#include <memory>

using namespace pentaro;
using namespace pentaro::exerciser;

namespace {

constexpr std::uint64_t defaultSeed = 20240611;
constexpr long defaultActions = 100000;
constexpr std::size_t historyLength = 30;
constexpr int holdTimer = 24 * 3600 * 1000;

class Run {
public:
    explicit Run(std::uint64_t seed)
        : seed_(seed)
        , player_(seed)
    {
        startProgram();
    }
    ~Run() { stopProgram(); }

    // One action and its checks; returns the faults found.
    QStringList step();
    QString history() const;

    long programs() const { return programs_; }
    const Coverage& coverage() const { return coverage_; }
    std::size_t boxes() const { return answerer_.boxes.size(); }

private:
    void prepareForms();
    void startProgram();
    void stopProgram();
    QStringList restart();

    std::uint64_t seed_;
    RandomPlayer player_;
    MessageBoxAnswerer answerer_;
    std::unique_ptr<SeededGame> game_;
    std::unique_ptr<GameWatch> watch_;
    std::deque<QString> history_;
    Coverage coverage_;
    long programs_ = 0;
    long actions_ = 0;
    bool lateHandler_ = false;
};

void Run::prepareForms()
{
    const screens::Forms& forms = game_->forms;
    // The game-over timer ticks only when the player lets it: real ticks
    // would come after however long the run happened to take.
    if (auto* ending = forms.gameOver.ifLoaded();
        ending && control<QTimer>(*ending, "Timer1")->interval() != holdTimer)
        control<QTimer>(*ending, "Timer1")->setInterval(holdTimer);
    // Painting is most of an action's cost and nothing here looks at the
    // pixels, so only every fourth program paints its windows.
    if (programs_ % 4 == 0)
        return;
    for (tk::Form* form : formsOf(forms)) {
        if (form)
            form->setUpdatesEnabled(false);
    }
}

void Run::startProgram()
{
    ++programs_;
    game_ = std::make_unique<SeededGame>(splitMix64(seed_ + static_cast<std::uint64_t>(programs_)),
                                         true);
    watch_ = std::make_unique<GameWatch>(*game_);
    QObject::connect(&game_->program, &tk::Program::activated, &game_->program, [this] {
        if (game_->program.ended())
            lateHandler_ = true;
    });
    game_->forms.start();
    QCoreApplication::processEvents();
    history_.push_back(QStringLiteral("(program %1 starts)").arg(programs_));
}

void Run::stopProgram()
{
    player_.forget();
    watch_.reset();
    game_.reset();
    QCoreApplication::processEvents();
    clearQuitRequest();
}

QStringList Run::restart()
{
    QStringList faults = watch_->checkEnded();
    const DiceValues dice = game_->state.dice();
    // Whatever was still queued, the game-over timer included, must not run.
    QCoreApplication::processEvents();
    if (game_->state.dice() != dice)
        faults << QStringLiteral("the dice changed after the program ended");
    if (lateHandler_)
        faults << QStringLiteral("a form was activated after the program ended");
    stopProgram();
    startProgram();
    return faults;
}

QStringList Run::step()
{
    ++actions_;
    game_->clock.advance();
    const Snapshot before = watch_->take();
    std::optional<Snapshot> atBox;
    const std::size_t boxesBefore = answerer_.boxes.size();
    answerer_.onBox = [this, &atBox](const MessageBoxAnswerer::Box&) { atBox = watch_->take(); };
    answerer_.arm();
    prepareForms();
    const Action action = player_.act(*game_);
    QCoreApplication::processEvents();
    answerer_.disarm();
    history_.push_back(QStringLiteral("#%1 %2").arg(actions_).arg(action.label));
    while (history_.size() > historyLength)
        history_.pop_front();

    QStringList faults;
    if (!action.fault.isEmpty())
        faults << action.fault;
    const std::size_t boxes = answerer_.boxes.size() - boxesBefore;
    if (boxes > 1)
        faults << QStringLiteral("%1 message boxes in one action").arg(boxes);
    if (game_->program.ended())
        return faults + restart();
    const Snapshot after = watch_->take();
    faults << watch_->check(before, after, atBox, boxes ? &answerer_.boxes.back() : nullptr,
                            coverage_);
    return faults;
}

QString Run::history() const
{
    QStringList lines;
    for (const QString& line : history_)
        lines << QStringLiteral("    ") + line;
    return lines.join(u'\n');
}

} // namespace

class Exerciser : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::quietPlatformNotices(); }
    void randomActions();
};

void Exerciser::randomActions()
{
    const std::uint64_t seed = seedFromEnvironment(defaultSeed);
    const long count = countFromEnvironment("PENTARO_ACTIONS", defaultActions);
    qInfo("seed %llu, %ld actions (PENTARO_SEED and PENTARO_ACTIONS change them)",
          static_cast<unsigned long long>(seed), count);
    QElapsedTimer clock;
    clock.start();
    Run run(seed);
    for (long i = 1; i <= count; ++i) {
        const QStringList faults = run.step();
        if (!faults.isEmpty()) {
            const QString report = QStringLiteral("seed %1, action %2:\n  %3\nlast actions:\n%4")
                                       .arg(seed)
                                       .arg(i)
                                       .arg(faults.join(QStringLiteral("\n  ")), run.history());
            QFAIL(qPrintable(report));
        }
    }
    const Coverage& c = run.coverage();
    qInfo("%ld actions in %lld ms: %ld programs, %ld new games, %ld games finished, "
          "%ld scorings, %ld five-of-a-kind scores, %ld bonuses, %zu message boxes "
          "(%ld roll refusals, %ld score refusals)",
          count, static_cast<long long>(clock.elapsed()), run.programs(), c.newGames,
          c.gamesFinished, c.scorings, c.fiveOfAKindScored, c.bonuses, run.boxes(), c.refusalsRoll,
          c.refusalsScore);
    // A run long enough to mean something has been everywhere.
    if (count >= 20000) {
        QVERIFY(run.programs() > 1);
        QVERIFY(c.newGames > 0);
        QVERIFY(c.gamesFinished > 0);
        QVERIFY(c.bonuses > 0);
        QVERIFY(c.refusalsRoll > 0);
        QVERIFY(c.refusalsScore > 0);
    }
}

QTEST_MAIN(Exerciser)
#include "tst_exerciser.moc"
