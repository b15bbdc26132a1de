// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The program's forms as a whole: creation on first use, which form is
// active and when Activate runs, message boxes, close boxes, unloading from
// inside a handler, and the end of the program. Each case plays a short
// script over small logging forms and compares the exact log it leaves.
//
// Run on the offscreen platform, and again on X11 (tst_program_x11), where
// the windows follow the program's decisions at the end of the event: the
// forms shown are the ones the program shows, and their windows are on the
// screen once the event loop has run.
#include "tests/support/quiet_platform.h"
#include "toolkit/form.h"
#include "toolkit/form_slot.h"
#include "toolkit/program.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <map>
#include <memory>

namespace {

// Drives a tk::Program with small scripts and checks what its handlers logged, which form is
// active and which forms are shown. A Scene owns the program and one slot per design; its steps
// act on the forms, and each LoggedForm handler reports back to Scene::handler, which logs the
// event and may run another script from inside that handler. Expected logs therefore pin the
// nesting of events as well as their order. The activation rows compare the program's own state
// straight after the script, then wait for the real windows to agree. The end rows run a real
// event loop, end the program inside a handler and then check that further input leaves the log
// unchanged.
class LoggedForm;

// A few forms over one Program, and a log of everything their handlers did.
// A script is a list of steps separated by ';':
//   show X | hide X | max X | normal X      show, hide, set the window state
//   click X | press X                       click X's button, press its client area
//   key X c                                 type c on X's button
//   unload X | closebox X | start X         unload; the close box; X's timer on
//   box | end | flush | mark word           message box; end; let the event loop run
// Hooks ("A.click" -> script) run inside a form's handler after it has logged.
class Scene {
public:
    explicit Scene(QHash<QString, QString> hooks = {});
    ~Scene();

    void run(const QString& script);
    // Logs "event form [detail]", then runs the hook for form.event.
    void handler(const QString& form, const QString& event, QChar detail = {});
    LoggedForm& form(const QString& name);
    QString activeName() const;
    // The forms shown, as the program decided.
    QStringList visibleNames() const;
    // The forms whose windows are on the screen.
    QStringList windowNames() const;

    // Declared first: destroyed forms write into it until the very end.
    QStringList log;
    // The forms are built with a reference to this program, so it is declared before slots_:
    // members are destroyed in reverse order, and the program must outlive the forms.
    tk::Program program;

private:
    void step(const QStringList& words);

    QHash<QString, QString> hooks_;
    // The map keeps the names sorted, so visibleNames() and windowNames() list forms by name and
    // not by order of showing. Expected lists must be written the same way: "show Back; show A"
    // gives "A, Back".
    std::map<QString, std::unique_ptr<tk::FormSlot<LoggedForm>>> slots_;
    // Polls for a message box while a script is held up inside Program::messageBox, where the
    // script itself cannot click OK.
    QTimer boxAnswerer_;
};

// Logs its Load, Activate, the press and Click of its button, key presses,
// its close box and its timer.
class LoggedForm : public tk::Form {
public:
    // The button and timer are wired through the form's on() and not a plain connect(). The end
    // tests depend on this route: once the program has ended, clicks and ticks must leave the log
    // as it was.
    LoggedForm(Scene& scene, const tk::FormDesign& design)
        : tk::Form(scene.program, design)
        , scene_(scene)
        , button(tk::makeButton(client(), {"button", QStringLiteral("Go"), {600, 600, 1200, 450}}))
        , timer(new QTimer(this))
    {
        // Short enough for several ticks to fall within the 40 ms wait at the end of
        // endStopsEveryHandler: 40 / 5 leaves room for about eight.
        timer->setInterval(5);
        on(button, &QPushButton::pressed,
           [this] { scene_.handler(name(), QStringLiteral("pressed")); });
        on(button, &QPushButton::clicked,
           [this] { scene_.handler(name(), QStringLiteral("click")); });
        on(timer, &QTimer::timeout, [this] { scene_.handler(name(), QStringLiteral("tick")); });
    }
    // Writes to the log directly instead of through Scene::handler, so no hook can run a script on
    // a form that is half destroyed. objectName() still works here because the QObject base is
    // destroyed last.
    ~LoggedForm() override { scene_.log << QStringLiteral("destroyed ") + name(); }

    QString name() const { return objectName(); }

private:
    Scene& scene_;

public:
    QPushButton* button;
    QTimer* timer;

protected:
    void load() override { scene_.handler(name(), QStringLiteral("load")); }
    void activate() override { scene_.handler(name(), QStringLiteral("activate")); }
    // Passes the typed character on as the detail, so y typed on B is logged as "key B y".
    bool keyPress(QChar key) override
    {
        scene_.handler(name(), QStringLiteral("key"), key);
        return true;
    }
    // Only logs and neither hides nor unloads the form, which is why the close box row expects A
    // to stay active and shown.
    void closeBox() override { scene_.handler(name(), QStringLiteral("closebox")); }
};

// A, B and C are ordinary forms at their own places; Back stays behind.
const tk::FormDesign designs[] = {
    {"A", {}, tk::Border::FixedSingle, {300, 300, 3000, 2250}, tk::Colour::rgb(255, 255, 0)},
    {"B", {}, tk::Border::FixedDialog, {900, 600, 3000, 2250}, tk::Colour::rgb(255, 255, 255)},
    {"C", {}, tk::Border::Sizable, {1500, 900, 3000, 2250}, tk::Colour::rgb(0, 255, 255)},
    {"Back",
     {},
     tk::Border::Sizable,
     {870, 1230, 6420, 4500},
     tk::Colour::rgb(0, 0, 128),
     tk::WindowState::Maximised,
     true},
};

// Prepares a slot for each design but creates no form; that waits until a step first uses the
// slot.
Scene::Scene(QHash<QString, QString> hooks)
    : hooks_(std::move(hooks))
{
    program.setMessageTitle(QStringLiteral("Scene"));
    // The factory captures design by reference, which outlives the loop because designs has static
    // storage. A slot can call its factory again after an unload, and that is how a second "load
    // A" comes about.
    for (const tk::FormDesign& design : designs) {
        slots_[QString::fromLatin1(design.name)] = std::make_unique<tk::FormSlot<LoggedForm>>(
            [this, &design] { return std::make_unique<LoggedForm>(*this, design); });
    }
    // Answers every message box with OK, noting what it showed.
    boxAnswerer_.setInterval(5);
    QObject::connect(&boxAnswerer_, &QTimer::timeout, &boxAnswerer_, [this] {
        // Null when no modal widget is up, and the cast also gives null for a modal widget that is
        // not a message box; both leave the tick without effect.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Logged before the click, because the click closes the box and lets the waiting script go
        // on. The box entry thus comes before whatever the script marks next.
        log << QStringLiteral("box \"%1\" \"%2\"").arg(box->windowTitle(), box->text());
        box->button(QMessageBox::Ok)->click();
    });
    boxAnswerer_.start();
}

Scene::~Scene()
{
    // Clearing here destroys the forms before any member goes, so their destructors still find the
    // log and the program alive.
    slots_.clear();
}

// Creates the form if its slot is empty, so even a hide or click step can bring a form into being.
// A name that is not in designs makes at() throw.
LoggedForm& Scene::form(const QString& name)
{
    return (*slots_.at(name))();
}

// Gives "-" when no form is active, which cannot be mistaken for the name of one of the designs.
QString Scene::activeName() const
{
    const tk::Form* active = program.activeForm();
    return active ? active->objectName() : QStringLiteral("-");
}

// Asks the slots directly, since going through form() would create the very forms whose absence is
// being checked. isLoaded() comes first so that ifLoaded() is dereferenced only when there is a
// form.
QStringList Scene::visibleNames() const
{
    QStringList names;
    for (const auto& [name, slot] : slots_) {
        if (slot->isLoaded() && slot->ifLoaded()->isShown())
            names << name;
    }
    return names;
}

// Differs from visibleNames() in asking the widget's isVisible() instead of the program's
// isShown(). The two may disagree until events have been processed.
QStringList Scene::windowNames() const
{
    QStringList names;
    for (const auto& [name, slot] : slots_) {
        if (slot->isLoaded() && slot->ifLoaded()->isVisible())
            names << name;
    }
    return names;
}

void Scene::handler(const QString& form, const QString& event, QChar detail)
{
    // Logged before the hook runs, so everything the hook causes follows its cause. A null detail
    // adds nothing: the result is "click A", without a trailing space.
    log << event + QLatin1Char(' ') + form + (detail.isNull() ? QString() : QString(u' ') + detail);
    // The hook runs to its end before the handler returns, and may lead back here for another
    // form. The iterator stays valid through such nesting because hooks_ is not changed after
    // construction.
    if (const auto hook = hooks_.constFind(form + QLatin1Char('.') + event); hook != hooks_.cend())
        run(*hook);
}

void Scene::run(const QString& script)
{
    // Skipping empty parts lets scripts put a space after each semicolon: "show B; mark shown"
    // gives the words show, B and then mark, shown. Every piece must hold at least a verb, since
    // step() reads the first word unchecked.
    for (const QString& text : script.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        step(text.split(QLatin1Char(' '), Qt::SkipEmptyParts));
}

// Unload goes to the slot and not through form(), which would create a form just to unload it. The
// press step aims close to the client area's corner to miss the button, so its row expects no
// "pressed" entry. An unknown verb aborts the run, so a mistyped step cannot pass as one that did
// nothing.
void Scene::step(const QStringList& words)
{
    const QString& verb = words.at(0);
    // value() yields an empty string when there is no second word, so box, end and flush can stand
    // alone.
    const QString arg = words.value(1);
    if (verb == u"show")
        form(arg).show();
    else if (verb == u"hide")
        form(arg).hide();
    else if (verb == u"max")
        form(arg).setState(tk::WindowState::Maximised);
    else if (verb == u"normal")
        form(arg).setState(tk::WindowState::Normal);
    else if (verb == u"click")
        QTest::mouseClick(form(arg).button, Qt::LeftButton);
    else if (verb == u"press")
        QTest::mouseClick(form(arg).client(), Qt::LeftButton, {}, QPoint(2, 2));
    else if (verb == u"key")
        QTest::keyClick(form(arg).button, words.at(2).at(0).toLatin1());
    else if (verb == u"unload")
        slots_.at(arg)->unload();
    else if (verb == u"closebox")
        form(arg).close();
    else if (verb == u"start")
        form(arg).timer->start();
    else if (verb == u"box")
        program.messageBox(QStringLiteral("Think again."));
    else if (verb == u"end")
        program.end();
    else if (verb == u"flush")
        QCoreApplication::processEvents();
    else if (verb == u"mark")
        log << arg;
    else
        qFatal("unknown step %s", qPrintable(verb));
}

// Splits on a comma and a space, so no single expected entry may contain that pair. Empty parts
// are dropped, so a text that ends in the separator adds no blank entry.
QStringList entries(const char* text)
{
    return QString::fromLatin1(text).split(QStringLiteral(", "), Qt::SkipEmptyParts);
}

// Keys have the form "A.click", matching what Scene::handler looks up. A key given twice keeps
// only its last script.
QHash<QString, QString> hooksOf(std::initializer_list<std::pair<const char*, const char*>> list)
{
    QHash<QString, QString> hooks;
    for (const auto& [where, script] : list)
        hooks.insert(QString::fromLatin1(where), QString::fromLatin1(script));
    return hooks;
}

using Hooks = QHash<QString, QString>;

} // namespace

class TestProgram : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void activation_data();
    void activation();
    void messageBoxIsModalWithOneOk();
    void messageTitleDefaultsToDisplayName();
    void endStopsEveryHandler_data();
    void endStopsEveryHandler();
};

// With quitting on the last closed window left on, exec() could return 0 by itself, and the end
// tests could not tell that from a proper end().
void TestProgram::initTestCase()
{
    // As in the game: forms hide rather than close.
    QApplication::setQuitOnLastWindowClosed(false);
    pentaro::testing::quietPlatformNotices();
}

void TestProgram::activation_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<Hooks>("hooks");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QString>("active");
    QTest::addColumn<QStringList>("visible");

    const auto row = [](const char* name, const char* script, Hooks hooks, const char* log,
                        const char* active, const char* visible) {
        QTest::newRow(name) << QString::fromLatin1(script) << hooks << entries(log)
                            << QString::fromLatin1(active) << entries(visible);
    };
    // clang-format off
    row("first show loads, then activates", "show A",
        {}, "load A, activate A", "A", "A");
    row("showing the active form again raises nothing", "show A; show A",
        {}, "load A, activate A", "A", "A");
    row("shown again after hiding: Activate, no Load", "show A; hide A; show A",
        {}, "load A, activate A, activate A", "A", "A");
    row("a newly shown form becomes active", "show A; show B",
        {}, "load A, activate A, load B, activate B", "B", "A, B");
    row("showing a visible inactive form activates it", "show A; show B; show A",
        {}, "load A, activate A, load B, activate B, activate A", "A", "A, B");
    row("hiding the active form returns to the one before", "show A; show B; show C; hide C",
        {}, "load A, activate A, load B, activate B, load C, activate C, activate B", "B", "A, B");
    // B is hidden while C is active, which logs nothing. Hiding C then skips B, although B was
    // active more recently, and falls back to A.
    row("hidden forms are passed over", "show A; show B; show C; hide B; hide C",
        {}, "load A, activate A, load B, activate B, load C, activate C, activate A", "A", "A");
    row("hiding an inactive form raises nothing", "show A; show B; hide A",
        {}, "load A, activate A, load B, activate B", "B", "B");
    row("the order is that of activation, not of showing", "show A; show B; click A; hide A",
        {}, "load A, activate A, load B, activate B, activate A, pressed A, click A, activate B",
        "B", "B");
    row("hiding the last form leaves none active", "show A; hide A",
        {}, "load A, activate A", "-", "");
    // Hiding A leaves "-" although Back is still shown: the backdrop is not a candidate for
    // becoming active.
    row("the backdrop shows without Activate", "show Back; show A; hide A",
        {}, "load Back, load A, activate A", "-", "Back");
    row("a press on the backdrop changes nothing", "show Back; show A; press Back",
        {}, "load Back, load A, activate A", "A", "A, Back");
    row("a click on an inactive form: Activate, then Click", "show A; show B; click A",
        {}, "load A, activate A, load B, activate B, activate A, pressed A, click A", "A", "A, B");
    row("a click on the active form: Click alone", "show A; click A",
        {}, "load A, activate A, pressed A, click A", "A", "A");
    row("a press anywhere on an inactive form activates it", "show A; show B; press A",
        {}, "load A, activate A, load B, activate B, activate A", "A", "A, B");
    row("window state of a visible inactive form activates it", "show A; show B; max A",
        {}, "load A, activate A, load B, activate B, activate A", "A", "A, B");
    row("window state of the active form raises nothing", "show A; max A; normal A",
        {}, "load A, activate A", "A", "A");
    // The mark shows when A activates: setting the state of the hidden form logs nothing before
    // "waiting", and the later show brings the Activate. There is no second Load, because A was
    // hidden and not unloaded.
    row("window state of a hidden form waits for its show",
        "show A; show B; hide A; max A; mark waiting; show A",
        {}, "load A, activate A, load B, activate B, waiting, activate A", "A", "A, B");
    // Unlike a click, a key sent to the inactive A neither activates it nor reaches its handler.
    row("keys reach the active form only", "show A; show B; key A x; key B y",
        {}, "load A, activate A, load B, activate B, key B y", "B", "A, B");
    row("the close box runs the handler; the window stays", "show A; closebox A",
        {}, "load A, activate A, closebox A", "A", "A");
    row("show from a handler activates before it returns", "show A; click A",
        hooksOf({{"A.click", "show B; mark shown"}}),
        "load A, activate A, pressed A, click A, load B, activate B, shown", "B", "A, B");
    row("show the next form, then hide your own", "show A; click A",
        hooksOf({{"A.click", "show B; hide A; mark done"}}),
        "load A, activate A, pressed A, click A, load B, activate B, done", "B", "B");
    // Order matters here: when A hides, B is not shown yet, so C becomes active for a moment. In
    // the row above B is shown first, A is already inactive when it hides, and no extra Activate
    // appears.
    row("hide your own first: the one behind activates between", "show C; show A; click A",
        hooksOf({{"A.click", "hide A; show B"}}),
        "load C, activate C, load A, activate A, pressed A, click A, activate C, "
        "load B, activate B", "B", "B, C");
    row("show from Activate", "show A",
        hooksOf({{"A.activate", "show B"}}),
        "load A, activate A, load B, activate B", "B", "A, B");
    row("closing a message box raises no Activate", "show A; show B; click B",
        hooksOf({{"B.click", "box; mark after"}}),
        "load A, activate A, load B, activate B, pressed B, click B, "
        "box \"Scene\" \"Think again.\", after",
        "B", "A, B");
    row("message box from a click on an inactive form", "show A; show B; click A",
        hooksOf({{"A.click", "box"}}),
        "load A, activate A, load B, activate B, activate A, pressed A, click A, "
        "box \"Scene\" \"Think again.\"", "A", "A, B");
    // A gives up being active at once, so "activate B" precedes "unloaded", but the object lives
    // until its handler is over. The flush lets it be destroyed before the last step creates a new
    // A.
    row("unload the active form from its own Click", "show B; show A; click A; flush; show A",
        hooksOf({{"A.click", "unload A; mark unloaded"}}),
        "load B, activate B, load A, activate A, pressed A, click A, activate B, unloaded, "
        "destroyed A, load A, activate A", "A", "A, B");
    row("show the next form, then unload your own", "show Back; show A; click A; flush",
        hooksOf({{"A.click", "show B; unload A; mark unloaded"}}),
        "load Back, load A, activate A, pressed A, click A, load B, activate B, unloaded, "
        "destroyed A",
        "B", "B, Back");
    row("unload from its own Activate", "show B; show A; flush",
        hooksOf({{"A.activate", "unload A"}}),
        "load B, activate B, load A, activate A, activate B, destroyed A", "B", "B");
    row("unload a hidden form; its next use is a fresh Load",
        "show A; show B; hide A; unload A; flush; show A",
        {}, "load A, activate A, load B, activate B, destroyed A, load A, activate A", "A", "A, B");
    // Two forms named A exist for a while. The second loads and activates inside the click of the
    // first, whose destruction is logged only at the flush.
    row("use after unload inside the same handler creates a new form", "show A; click A; flush",
        hooksOf({{"A.click", "unload A; show A"}}),
        "load A, activate A, pressed A, click A, load A, activate A, destroyed A", "A", "A");
    // clang-format on
}

void TestProgram::activation()
{
    QFETCH(QString, script);
    QFETCH(Hooks, hooks);
    // The alias is needed because the macro would split QHash<QString, QString> at its comma.
    QFETCH(QStringList, log);
    QFETCH(QString, active);
    QFETCH(QStringList, visible);

    Scene scene(hooks);
    scene.run(script);
    // Compared before any further event processing, so these checks cover what the program decided
    // during the script itself.
    QCOMPARE(scene.log, log);
    QCOMPARE(scene.activeName(), active);
    QCOMPARE(scene.visibleNames(), visible);
    // The windows follow, and nothing more runs meanwhile.
    QTRY_COMPARE(scene.windowNames(), visible);
    // Compared again because waiting for the windows processes events, and a late Activate caused
    // by them would have added an entry.
    QCOMPARE(scene.log, log);
    QCOMPARE(scene.activeName(), active);
}

void TestProgram::messageBoxIsModalWithOneOk()
{
    Scene scene;
    scene.run(QStringLiteral("show A"));
    // Each default differs from the value expected below, so the checks cannot pass if the lambda
    // fails to fill the struct in.
    struct Seen {
        bool modal = false;
        QMessageBox::StandardButtons buttons;
        int buttonCount = 0;
        QMessageBox::Icon icon = QMessageBox::Warning;
        bool pixmapEmpty = false;
        QString title, text;
        bool okIconEmpty = false;
    } seen;
    // Queued before messageBox() is called, because that call returns only after the box is
    // closed. The properties are copied out before the click, while the box is sure to exist.
    QTimer::singleShot(0, &scene.program, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        seen = {box->isModal(),
                box->standardButtons(),
                int(box->buttons().size()),
                box->icon(),
                box->iconPixmap().isNull(),
                box->windowTitle(),
                box->text(),
                box->button(QMessageBox::Ok)->icon().isNull()};
        box->button(QMessageBox::Ok)->click();
    });
    scene.program.messageBox(QStringLiteral("Please score your roll."));
    QVERIFY(seen.modal);
    QCOMPARE(seen.title, QStringLiteral("Scene"));
    QCOMPARE(seen.text, QStringLiteral("Please score your roll."));
    QCOMPARE(seen.buttons, QMessageBox::Ok);
    QCOMPARE(seen.buttonCount, 1);
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QVERIFY(seen.pixmapEmpty);
    QVERIFY(seen.okIconEmpty);
    QCOMPARE(scene.activeName(), QStringLiteral("A"));
}

void TestProgram::messageTitleDefaultsToDisplayName()
{
    // The display name belongs to the whole application, so the old one is kept and put back at
    // the end.
    const QString displayName = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Sample Program"));
    // A bare Program and not a Scene, whose constructor sets a message title and would mask the
    // default.
    tk::Program program;
    QString title;
    QTimer::singleShot(0, &program, [&title] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        box->button(QMessageBox::Ok)->click();
    });
    program.messageBox(QStringLiteral("Think again."));
    QCOMPARE(title, QStringLiteral("Sample Program"));
    program.setMessageTitle(QStringLiteral("Other"));
    QCOMPARE(program.messageTitle(), QStringLiteral("Other"));
    QGuiApplication::setApplicationDisplayName(displayName);
}

// Setup runs before the event loop starts and trigger runs inside it. The closing "mark after"
// writes straight to the log, so its entry proves that the handler ran on to its end after the
// program had ended.
void TestProgram::endStopsEveryHandler_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<Hooks>("hooks");
    QTest::addColumn<QStringList>("log");

    // Whatever the handler does after ending is without effect: forms stay
    // hidden, no Load or Activate runs, no box appears.
    const char* const afterEnd = "end; show A; show C; max B; hide B; box; mark after";
    const char* const before = "load Back, load A, activate A, load B, activate B, ";
    // clang-format off
    QTest::newRow("from a Click") << "show Back; show A; show B; start A" << "click B"
        << hooksOf({{"B.click", afterEnd}})
        << entries(before) + entries("pressed B, click B, after");
    QTest::newRow("from a key") << "show Back; show A; show B" << "key B q"
        << hooksOf({{"B.key", afterEnd}})
        << entries(before) + entries("key B q, after");
    // The timer goes on repeating, yet only one "tick B" is expected: the first tick ends the
    // program and later ones must not reach the handler.
    QTest::newRow("from a timer") << "show Back; show A; show B" << "start B"
        << hooksOf({{"B.tick", afterEnd}})
        << entries(before) + entries("tick B, after");
    // Setup leaves B out, because showing B is the trigger. Its load and activate entries are
    // already the tail of the common prefix, so only "after" is added.
    QTest::newRow("from Activate") << "show Back; show A" << "show B"
        << hooksOf({{"B.activate", afterEnd}})
        << entries(before) + entries("after");
    // The close box is used on the inactive A, and no "activate A" is expected before its entry.
    QTest::newRow("from a close box") << "show Back; show A; show B; start A" << "closebox A"
        << hooksOf({{"A.closebox", afterEnd}})
        << entries(before) + entries("closebox A, after");
    // clang-format on
}

void TestProgram::endStopsEveryHandler()
{
    QFETCH(QString, setup);
    QFETCH(QString, trigger);
    QFETCH(Hooks, hooks);
    QFETCH(QStringList, log);

    Scene scene(hooks);
    int endedSignals = 0;
    connect(&scene.program, &tk::Program::programEnded, this, [&endedSignals] { ++endedSignals; });
    scene.run(setup);
    // Delayed so that the trigger runs once exec() has started, as end() is expected to make that
    // loop return. The timer's context is the program, and trigger is captured by value.
    QTimer::singleShot(0, &scene.program, [&scene, trigger] { scene.run(trigger); });
    // Fails the test rather than hang if the event loop never returns.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Exits with 1, so the comparison with 0 below tells a timeout from a normal end.
    connect(&watchdog, &QTimer::timeout, this, [] { QCoreApplication::exit(1); });
    watchdog.start(5000);
    const int returned = QApplication::exec();
    watchdog.stop();

    QCOMPARE(returned, 0);
    QVERIFY(scene.program.ended());
    QCOMPARE(endedSignals, 1);
    QCOMPARE(scene.activeName(), QStringLiteral("-"));
    QCOMPARE(scene.visibleNames(), QStringList());
    // How often A ticks before the end depends on timing, so its ticks are taken out before the
    // exact comparison. Ticks of B stay in, since their number is part of what is checked.
    QStringList untimed = scene.log;
    untimed.removeAll(QStringLiteral("tick A"));
    QCOMPARE(untimed, log);

    // Nothing the player does reaches a handler any more; running timers
    // tick into nothing.
    const QStringList atEnd = scene.log;
    // Compared later with the unfiltered log, so even one further tick of A would show.
    scene.run(QStringLiteral("click A; click B; press A; key A x; key B y; closebox B; box"));
    scene.run(QStringLiteral("show A; show B; show C; max A; start A; start B"));
    // Gives the timers started just above several periods in which to fire, and lets pending
    // events run.
    QTest::qWait(40);
    // Ending a second time must not emit programEnded again; the count stays at 1.
    scene.program.end();
    QCOMPARE(scene.log, atEnd);
    QCOMPARE(scene.visibleNames(), QStringList());
    QCOMPARE(endedSignals, 1);
}

// The test class is declared with Q_OBJECT in a source file, so its moc output has to be included
// after it.
QTEST_MAIN(TestProgram)
#include "tst_program.moc"
