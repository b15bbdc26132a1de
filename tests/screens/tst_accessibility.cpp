// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// What a screen reader gets from the game's screens, read through Qt's
// accessible interfaces under the offscreen platform: the forms' names, the
// dice as five named pictures without their pips, the mark boxes, the score
// sheet's cells, the message box, and the name changes the coach line and
// the final score announce.
#include "tests/support/program_fixture.h"

#include "core/strategy.h"
#include "screens/coach.h"
#include "toolkit/accessibility.h"
#include "toolkit/controls.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPointer>

#include <functional>
#include <memory>

using namespace pentaro;
using namespace pentaro::testing;

namespace {

// Every interface under the root, the root first, as a screen reader walks
// the tree.
QList<QAccessibleInterface*> accessibleTree(QAccessibleInterface* root)
{
    QList<QAccessibleInterface*> all;
    // A null interface, whether the root or a child Qt has none for, adds nothing, so callers can
    // walk the result without checks.
    if (!root)
        return all;
    all << root;
    for (int i = 0; i < root->childCount(); ++i)
        all << accessibleTree(root->child(i));
    return all;
}

QList<QAccessibleInterface*> accessibleTree(QWidget& form)
{
    // A form without an interface gives an empty list, so a test that expects something to be
    // absent also needs a check that the form is there.
    return accessibleTree(QAccessible::queryAccessibleInterface(&form));
}

QString spokenName(QObject* object)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

// The names of the pictures (role Graphic) in the form's tree, in tree order.
QStringList pictureNames(QWidget& form)
{
    QStringList names;
    for (QAccessibleInterface* face : accessibleTree(form)) {
        if (face->role() == QAccessible::Graphic)
            names << face->text(QAccessible::Name);
    }
    return names;
}

// The names of everything in the form's tree.
QStringList namesInTree(QWidget& form)
{
    QStringList names;
    // Nothing is filtered: the form's own name comes first, and unnamed elements add empty
    // strings.
    for (QAccessibleInterface* face : accessibleTree(form))
        names << face->text(QAccessible::Name);
    return names;
}

// The pips (circle shapes) a screen reader would meet in the form's tree.
int pipsInTree(QWidget& form)
{
    int pips = 0;
    for (QAccessibleInterface* face : accessibleTree(form)) {
        // An interface need not have a QObject behind it; the cast then gives null, and the
        // element is passed over.
        const auto* shape = qobject_cast<const tk::Shape*>(face->object());
        if (shape && shape->kind() == tk::Shape::Kind::Circle)
            ++pips;
    }
    return pips;
}

// "Die 1: 6", ... for the digits given, die 1 first.
QStringList spokenDice(const QString& digits)
{
    QStringList names;
    // "62114" becomes "Die 1: 6", "Die 2: 2", "Die 3: 1", "Die 4: 1", "Die 5: 4".
    for (qsizetype k = 0; k < digits.size(); ++k)
        names << QStringLiteral("Die %1: %2").arg(k + 1).arg(digits.at(k));
    return names;
}

// Records the objects of the name-change events raised while it lives, and
// puts the handler it found back when it goes.
class NameChangeRecorder {
public:
    // installUpdateHandler() returns the handler it replaces. Until the destructor puts that one
    // back it hears nothing, because record() does not pass events on.
    NameChangeRecorder() { previous_ = QAccessible::installUpdateHandler(record); }
    ~NameChangeRecorder() { QAccessible::installUpdateHandler(previous_); }
    // A copy would put the old handler back a second time, possibly while another recorder is
    // still listening.
    NameChangeRecorder(const NameChangeRecorder&) = delete;
    NameChangeRecorder& operator=(const NameChangeRecorder&) = delete;

    static bool raisedFor(const QObject* object) { return changed().contains(object); }
    // The list outlives each recorder, so a test clears it first; otherwise events left by an
    // earlier test could satisfy its check.
    static void clear() { changed().clear(); }

private:
    static QList<QPointer<QObject>>& changed()
    {
        // Static because Qt takes a plain function as handler, with no object to keep the list in.
        // The QPointers turn null when a widget dies, so a later widget at the same address is not
        // taken for the one recorded.
        static QList<QPointer<QObject>> objects;
        return objects;
    }
    static void record(QAccessibleEvent* event)
    {
        if (event->type() == QAccessible::NameChanged)
            changed() << event->object();
    }

    QAccessible::UpdateHandler previous_ = nullptr;
};

} // namespace

// Qt 6.4 hands accessibility events to an update handler only while a
// platform bridge (the desktop's AT-SPI bus) has switched accessibility on;
// QAccessible::setActive only tells observers, and the offscreen platform
// never switches it on. There the test says so and stops after its other
// checks; the event itself can only be heard in a real session over the
// AT-SPI bus.
#define VERIFY_NAME_CHANGE_RAISED(object)                                                          \
    do {                                                                                           \
        if (!QAccessible::isActive())                                                              \
            QSKIP("accessibility is not switched on by this platform: no events to hear");         \
        QVERIFY(NameChangeRecorder::raisedFor(object));                                            \
    } while (false)

// Brings the program to a given screen with a ProgramFixture local to each test, then reads names,
// roles and descriptions from Qt's accessible interfaces. Most checks walk the whole tree below a
// form, because an element that has the right name but cannot be reached from its form would not
// be read out. Where a screen shows dice, the visible pips are compared as well, so that a wrong
// picture and a wrong name fail separately.
class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Runs once, before the first fixture makes a form, so every interface the tests ask for
        // is made with this in place.
        tk::installAccessibility();
        // Built once for the whole run and shared as const; coachLineAnnouncesItsChange() hands it
        // to its program.
        strategy_ = std::make_shared<const Strategy>();
    }

    void formNames_data();
    void formNames();
    void diceArePicturesWithoutPips_data();
    void diceArePicturesWithoutPips();
    void gameOverDiceStayOutOfTheTree();
    void markBoxes_data();
    void markBoxes();
    void sheetCells_data();
    void sheetCells();
    void messageBox();
    void coachLineAnnouncesItsChange();
    void finalScoreAnnouncesItself();

private:
    std::shared_ptr<const Strategy> strategy_;
};

void TestAccessibility::formNames_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("title") << "Form1"
                           << "Pentaro";
    QTest::newRow("backdrop") << "back"
                              << "Pentaro background";
    QTest::newRow("first roll") << "dice"
                                << "First roll";
    QTest::newRow("second roll") << "dice1"
                                 << "Second roll";
    QTest::newRow("score sheet") << "dice2"
                                 << "Score sheet";
    QTest::newRow("game over") << "ending"
                               << "Game over";
    QTest::newRow("about box") << "about"
                               << "About Pentaro";
}

void TestAccessibility::formNames()
{
    QFETCH(QString, form);
    QFETCH(QString, spoken);
    ProgramFixture f;
    f.forms.start();
    // Keyed by object name; only the row's own form is asked for. The written return type is
    // needed, since a lambda would otherwise try to return the widget by value, and widgets cannot
    // be copied. The lambdas refer to f, so the map must not outlive it.
    const std::map<QString, std::function<QWidget&()>> load = {
        {"Form1", [&]() -> QWidget& { return f.forms.title(); }},
        {"back", [&]() -> QWidget& { return f.forms.backdrop(); }},
        {"dice", [&]() -> QWidget& { return f.forms.firstRoll(); }},
        {"dice1", [&]() -> QWidget& { return f.forms.secondRoll(); }},
        {"dice2", [&]() -> QWidget& { return f.forms.sheet(); }},
        {"ending", [&]() -> QWidget& { return f.forms.gameOver(); }},
        {"about", [&]() -> QWidget& { return f.forms.about(); }}};
    QWidget& shown = load.at(form)();
    // Guards the map itself: a name paired with the wrong accessor fails here and not as a wrong
    // spoken name.
    QCOMPARE(shown.objectName(), form);
    QCOMPARE(spokenName(&shown), spoken);
}

void TestAccessibility::diceArePicturesWithoutPips_data()
{
    QTest::addColumn<QString>("roll");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("shown");
    // Die 1 and die 3 rolled again, as 6 and 2.
    QTest::newRow("first roll") << "31452" << QStringList{} << "dice"
                                << "31452";
    // The two literals join into "3145262": five faces for the first roll, then two for the dice
    // rolled again. Check5 marks die 1 and Check2 marks die 3, so 3-1-4-5-2 becomes 6-1-2-5-2.
    QTest::newRow("second roll") << "31452"
                                    "62"
                                 << QStringList{"dice/Check5", "dice/Check2", "dice/Command1"}
                                 << "dice1"
                                 << "61252";
    // Score Your Roll opens the sheet without another roll, so it must show the same dice.
    QTest::newRow("score sheet") << "62114" << QStringList{"dice/Command3"} << "dice2"
                                 << "62114";
}

void TestAccessibility::diceArePicturesWithoutPips()
{
    QFETCH(QString, roll);
    QFETCH(QStringList, steps);
    QFETCH(QString, form);
    QFETCH(QString, shown);
    ProgramFixture f;
    f.goToTheGame(roll.toStdString());
    STEP(f.steps(steps));
    QCOMPARE(f.activeForm(), form);
    // Confirms that the pips are visible on the form, which gives the zero count below its
    // meaning: they are drawn, yet absent from the tree.
    QCOMPARE(f.pips(form), shown);
    // The lists must be equal, so a sixth picture or a different order fails too.
    QCOMPARE(pictureNames(*f.form(form)), spokenDice(shown));
    QCOMPARE(pipsInTree(*f.form(form)), 0);
}

void TestAccessibility::gameOverDiceStayOutOfTheTree()
{
    ProgramFixture f;
    STEP(f.reachGameOver("31452", "11111", "66666"));
    // Stricter than pipsInTree(): no shape of any kind may appear here, not only no circle.
    for (QAccessibleInterface* face : accessibleTree(f.gameOver())) {
        QVERIFY2(!qobject_cast<const tk::Shape*>(face->object()),
                 qPrintable(face->object()->objectName()));
    }
    // Catches dice offered as pictures by something other than a shape.
    QVERIFY(pictureNames(f.gameOver()).isEmpty());
}

void TestAccessibility::markBoxes_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("die");
    for (int die = 1; die <= 5; ++die) {
        // The boxes are not numbered like the dice: Check5 marks die 1, Check1 die 2, and so on to
        // Check4 for die 5. The namespace must be written out because the test function
        // markBoxes() hides the list of the same name.
        const QString box = testing::markBoxes.at(die - 1);
        QTest::addRow("%s marks die %d", qPrintable(box), die) << box << die;
    }
}

void TestAccessibility::markBoxes()
{
    QFETCH(QString, box);
    QFETCH(int, die);
    ProgramFixture f;
    f.goToTheGame("62114");
    auto* check = control<QCheckBox>(f.firstRoll(), box);
    QVERIFY(check);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(check);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::CheckBox);
    // The spoken name says what ticking does, while the visible text compared below is only "Die
    // 1"; the two must stay different.
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Roll die %1 again").arg(die));
    QCOMPARE(check->text(), QStringLiteral("Die %1").arg(die));
    // Qt keeps one interface per object, so the pointer found directly can be looked for in the
    // tree.
    QVERIFY(accessibleTree(f.firstRoll()).contains(face));
}

void TestAccessibility::sheetCells_data()
{
    QTest::addColumn<QString>("roll");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QStringList>("spoken");
    // The empty category opens the sheet without scoring, so the cells must read as open and not
    // as zero or blank.
    QTest::newRow("before any scoring")
        << "44412" << QString()
        << QStringList{"Ones: open", "Fours: open", "Chance: open", "Bonus: none"};
    // Three fours make 12, which is also the upper total and the grand total as nothing else is
    // scored.
    QTest::newRow("fours") << "44412"
                           << "4"
                           << QStringList{"Ones: open", "Fours: 12", "Upper Total: 12",
                                          "Bonus: none", "GRAND TOTAL: 12"};
    // 6 + 5 + 4 + 3 + 2 = 20, and the fours stay open although the roll holds a four.
    QTest::newRow("chance") << "65432"
                            << "13" << QStringList{"Chance: 20", "Fours: open", "GRAND TOTAL: 20"};
}

void TestAccessibility::sheetCells()
{
    QFETCH(QString, roll);
    QFETCH(QString, category);
    QFETCH(QStringList, spoken);
    ProgramFixture f;
    f.goToTheGame(roll.toStdString());
    // An unbraced if and else work here because STEP expands to a single do-while statement.
    if (category.isEmpty())
        STEP(f.step("dice/Command3"));
    else
        STEP(f.scoreAs(f.firstRoll(), qPrintable(category)));
    const QStringList names = namesInTree(f.sheet());
    // Each expected text must be somewhere in the tree; the others are not checked, so a row lists
    // only the cells it is about.
    for (const QString& name : spoken)
        QVERIFY2(names.contains(name), qPrintable(name + " not in " + names.join(", ")));
}

void TestAccessibility::messageBox()
{
    ProgramFixture f;
    f.goToTheGame("62114");
    QString name;
    QString description;
    QString text;
    int readingText = 0;
    // The box can only be examined while it is up, so the callback copies what it reads into
    // locals and the checks follow after the click. A QVERIFY in here would leave the lambda, not
    // the test.
    f.boxes.onBox = [&](const MessageBoxAnswerer::Box& box) {
        text = box.text;
        QWidget* shown = QApplication::activeModalWidget();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(shown);
        // Leaves the name empty, so a box without an interface fails at the comparison with
        // "PENTARO" below.
        if (!face)
            return;
        name = face->text(QAccessible::Name);
        description = face->text(QAccessible::Description);
        // A screen reader reads the box's text from its label: said once,
        // it must not be the box's description as well.
        for (QAccessibleInterface* each : accessibleTree(face)) {
            // An element counts once even if both its name and its description match. The walk
            // includes the box itself, so text repeated as its description would bring the count
            // to 2.
            if (each->text(QAccessible::Name) == box.text ||
                each->text(QAccessible::Description) == box.text)
                ++readingText;
        }
    };
    // No die is marked at this point, and that is what makes this button show a message.
    f.step("dice/Command1");
    QCOMPARE(f.boxes.count(), 1);
    // An empty text would match every element without a name or description and make the count of
    // readings meaningless.
    QVERIFY(!text.isEmpty());
    QCOMPARE(name, QStringLiteral("PENTARO"));
    QCOMPARE(description, QString());
    QCOMPARE(readingText, 1);
}

void TestAccessibility::coachLineAnnouncesItsChange()
{
    ProgramFixture f;
    // Given before the game starts, so the coach has its strategy by the time F1 asks for advice.
    f.forms.bestPlay().useStrategy(strategy_);
    f.goToTheGame("62114");
    auto* line = control<QLabel>(f.firstRoll(), "coachLine");
    QVERIFY(line);
    // Installed after the game has reached the first roll, so that only changes from the key press
    // below are recorded.
    const NameChangeRecorder recorder;
    NameChangeRecorder::clear();
    const QString before = line->text();
    QTest::keyClick(&f.firstRoll(), Qt::Key_F1);
    // If the text stayed the same there would be no change to announce, so this comes before the
    // check of the event.
    QVERIFY(line->text() != before);
    QCOMPARE(spokenName(line), line->text());
    // Must stay last: where accessibility is off it skips, which ends the test and would drop any
    // check after it.
    VERIFY_NAME_CHANGE_RAISED(line);
}

void TestAccessibility::finalScoreAnnouncesItself()
{
    ProgramFixture f;
    // Listens before the game is played, unlike in the coach test, because the score is filled in
    // on the way to the game-over screen.
    const NameChangeRecorder recorder;
    NameChangeRecorder::clear();
    STEP(f.reachGameOver("31452", "11111", "66666"));
    auto* score = control<QLabel>(f.gameOver(), "gt");
    QVERIFY(score);
    // The expected total comes from the score sheet, where Chance adds 3 + 1 + 4 + 5 + 2 = 15 to
    // the twelve filled cells, so the test repeats no scoring rule.
    const QString total = QString::fromStdString(f.scoreSheet.gt);
    QVERIFY(!total.isEmpty());
    QCOMPARE(spokenName(score), QStringLiteral("Your final score was %1").arg(total));
    // The name alone is not enough: the label must also be reachable from the form, where the dice
    // are left out.
    QVERIFY(accessibleTree(f.gameOver()).contains(QAccessible::queryAccessibleInterface(score)));
    VERIFY_NAME_CHANGE_RAISED(score);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
