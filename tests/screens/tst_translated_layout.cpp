// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Every screen fits in every language: for each language and each screen,
// brought up through the game's own actions with that language's
// translations loaded, no caption a translation brings in is clipped by its
// box and no control comes to overlap another. English is the design: what
// it clips or overlaps itself is the design's own, and the translations are
// held to it. Also that the translations really load, and that English
// shows the design's own captions; that every button has an access key and
// no two keys of a window clash; that numbers and lists are written in the
// language shown whatever the locale, plural forms chosen as the language
// chooses them, French punctuation spaced as French sets it, and accented
// captions whole below the sheet's borders.
#include "tests/support/desktop_language.h"
#include "tests/support/history_fixture.h"
#include "tests/support/quiet_platform.h"
#include "tests/support/scripted_game.h"

#include "core/strategy.h"
#include "history/review_window.h"
#include "history/statistics_window.h"
#include "screens/best_play.h"
#include "screens/history_windows.h"
#include "screens/match_setup.h"
#include "screens/standings_window.h"
#include "screens/points_text.h"
#include "screens/spoken_news.h"
#include "toolkit/translations.h"

#include <QAbstractButton>
#include <QChartView>
#include <QFile>
#include <QGraphicsTextItem>
#include <QKeySequence>
#include <QLabel>
#include <QRegularExpression>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <set>

using namespace pentaro;
using namespace pentaro::testing;

namespace {

// The statistics window's requests to review, which these tests leave alone.
class NoReviews final : public screens::HistoryWindows {
public:
    void openStatistics() override {}
    void openReview(std::vector<JournalEntry>) override {}
};

// A program with a store of finished games, any of whose screens can be
// brought up as the player brings it up.
struct ScreensFixture : StoreFixture {
    explicit ScreensFixture(std::shared_ptr<const Strategy> strategy)
    {
        forms.bestPlay().useStrategy(std::move(strategy));
    }
    NoReviews reviews;
    history::StatisticsWindow statistics{forms.program, forms.bestPlay(), store, reviews};
    history::ReviewWindow review{forms.program, forms.bestPlay()};
};

using Bring = std::function<QWidget*(ScreensFixture&)>;

// A match of the player against the casual computer, from a game's first
// roll: the player's first roll of 12345 on screen. The computer's steps
// come by keys.
void startMatch(ScreensFixture& f, bool sameDice = false)
{
    // A fresh setup each time, as a new user's.
    static QTemporaryDir settings;
    static int made = 0;
    f.forms.settingsPath = settings.filePath(QStringLiteral("match%1.ini").arg(++made));
    f.forms.matchSeed = [] { return std::uint64_t{7}; };
    f.forms.computerPace = std::chrono::hours(1);
    f.goToTheGame("66666");
    f.forms.matchSetup().show();
    auto* box = f.control<QCheckBox>(f.forms.matchSetup(), QStringLiteral("sameDice"));
    if (box->isChecked() != sameDice)
        QTest::keyClick(box, Qt::Key_Space);
    QCOMPARE(box->isChecked(), sameDice);
    f.random.queueFaceDigits("12345");
    f.press(f.forms.matchSetup(), "start");
}

// The player's turns scored in the first empty category, the computer's
// hurried by keys, to the end of the match.
void playMatchToEnd(ScreensFixture& f)
{
    for (int key = 0; key < 2000 && !(f.forms.gameOver.isLoaded() && f.gameOver().isVisible());
         ++key) {
        if (f.active() == &f.firstRoll() && f.firstRoll().client()->isEnabled()) {
            int open = 1;
            while (!f.scoreSheet.category(open).empty())
                ++open;
            f.scoreAs(f.firstRoll(), qPrintable(QString::number(open)));
        } else {
            QTest::keyClick(f.active(), Qt::Key_Space);
        }
    }
}

// Each screen and how the player reaches it; gives the window it shows.
const std::vector<std::pair<const char*, Bring>>& screensToCheck()
{
    static const std::vector<std::pair<const char*, Bring>> list = {
        {"title",
         [](ScreensFixture& f) {
             f.forms.start();
             return &f.forms.title();
         }},
        {"first roll",
         [](ScreensFixture& f) {
             f.goToTheGame("12345");
             return &f.firstRoll();
         }},
        {"second roll",
         [](ScreensFixture& f) {
             f.goToTheGame("12345");
             f.random.queueFaceDigits("6");
             f.steps({"dice/Check5", "dice/Command1"});
             return &f.secondRoll();
         }},
        {"sheet scoring",
         [](ScreensFixture& f) {
             f.scoreFirstRoll("12345");
             return &f.sheet();
         }},
        {"sheet viewing",
         [](ScreensFixture& f) {
             f.goToTheGame("12345");
             f.step("dice/Command2");
             return &f.sheet();
         }},
        {"finished sheet",
         [](ScreensFixture& f) {
             f.startGame("12345");
             f.fillAllBut(
                 13, {"3", "6", "9", "12", "15", "18", "18", "17", "25", "30", "40", "50", ""});
             f.scoreAs(f.firstRoll(), "13");
             return &f.sheet();
         }},
        {"first roll, coach",
         [](ScreensFixture& f) {
             f.goToTheGame("12345");
             QTest::keyClick(&f.firstRoll(), Qt::Key_F1);
             return &f.firstRoll();
         }},
        {"second roll, coach's remark",
         [](ScreensFixture& f) {
             f.goToTheGame("66666");
             QTest::keyClick(&f.firstRoll(), Qt::Key_F1);
             f.random.queueFaceDigits("12345");
             f.steps({"dice/Check5", "dice/Check1", "dice/Check2", "dice/Check3", "dice/Check4",
                      "dice/Command1"});
             return &f.secondRoll();
         }},
        {"sheet scoring, coach",
         [](ScreensFixture& f) {
             f.scoreFirstRoll("12345");
             QTest::keyClick(f.combo(), Qt::Key_F1);
             return &f.sheet();
         }},
        {"first roll, coach's remark on scoring",
         [](ScreensFixture& f) {
             f.goToTheGame("66666");
             QTest::keyClick(&f.firstRoll(), Qt::Key_F1);
             f.random.queueFaceDigits("12345");
             f.scoreAs(f.firstRoll(), "13");
             return &f.firstRoll();
         }},
        {"game over",
         [](ScreensFixture& f) {
             f.reachGameOver("12345", "11111", "22222");
             return &f.gameOver();
         }},
        {"match setup",
         [](ScreensFixture& f) {
             f.goToTheGame("12345");
             ScreensFixture::chooseMenuItem(f.firstRoll(), "fl", "newMatch");
             return &f.forms.matchSetup();
         }},
        {"first roll, a person's turn in a match",
         [](ScreensFixture& f) {
             startMatch(f);
             return &f.firstRoll();
         }},
        {"a computer's turn in a match",
         [](ScreensFixture& f) {
             startMatch(f);
             f.scoreAs(f.firstRoll(), "13");
             for (int key = 0; key < 3; ++key)
                 QTest::keyClick(f.active(), Qt::Key_Space);
             return f.active();
         }},
        {"sheet viewing in a match",
         [](ScreensFixture& f) {
             startMatch(f);
             f.step("dice/Command2");
             return &f.sheet();
         }},
        {"standings",
         [](ScreensFixture& f) {
             startMatch(f);
             f.step("dice/Command2");
             f.step("dice2/standingsButton");
             return &f.forms.standings();
         }},
        {"game over, a duel on the same dice",
         [](ScreensFixture& f) {
             startMatch(f, true);
             playMatchToEnd(f);
             return &f.gameOver();
         }},
        {"About",
         [](ScreensFixture& f) {
             f.goToTheGame("12345");
             f.step("dice/abt");
             return &f.forms.about();
         }},
        {"statistics",
         [](ScreensFixture& f) {
             f.finish({180, 231, 265});
             f.statistics.open();
             return &f.statistics;
         }},
        {"review",
         [](ScreensFixture& f) {
             ScriptedGame game(nullptr);
             game.playGame(bonusGame);
             f.review.showGame(game.journal.currentGame());
             f.review.show();
             return &f.review;
         }},
    };
    return list;
}

// A control's name for the findings: its object name, or its class and its
// place among its parent's children (the same in every language).
QString nameOf(const QWidget& w)
{
    if (!w.objectName().isEmpty())
        return w.objectName();
    const QObjectList& siblings = w.parent()->children();
    return QStringLiteral("%1#%2").arg(w.metaObject()->className()).arg(siblings.indexOf(&w));
}

// The caption as drawn: without the mnemonic's ampersand.
QString drawnText(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// The room the caption needs beyond its box, in pixels; 0 or less when it fits.
int overflow(const QWidget& w)
{
    if (const auto* label = qobject_cast<const QLabel*>(&w)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
            return 0;
        if (label->wordWrap()) {
            // Lines break between words only: a word wider than the box is
            // cut whatever the height.
            int widestWord = 0;
            for (const QString& word : label->text().split(u' ', Qt::SkipEmptyParts))
                widestWord = std::max(widestWord, label->fontMetrics().horizontalAdvance(word));
            return std::max(widestWord - label->contentsRect().width(),
                            label->heightForWidth(label->width()) - label->height());
        }
        const int padding = label->width() - label->contentsRect().width() + 2 * label->margin();
        return label->fontMetrics().horizontalAdvance(label->text()) + padding - label->width();
    }
    if (const auto* check = qobject_cast<const QCheckBox*>(&w))
        return check->sizeHint().width() - check->width();
    if (const auto* button = qobject_cast<const QPushButton*>(&w)) {
        if (button->text().isEmpty())
            return 0;
        const QStyle* style = button->style();
        const int padding = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                                 style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
        return button->fontMetrics().horizontalAdvance(drawnText(button->text())) + padding -
               button->width();
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(&w)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
        return combo->fontMetrics().horizontalAdvance(combo->currentText()) - field.width();
    }
    return 0;
}

// What the window's client area clips and overlaps: "clipped: <control>"
// and "overlap: <control> <control>", with the captions for the message.
std::map<QString, QString> findings(const QWidget& window)
{
    std::map<QString, QString> found;
    QList<QWidget*> controls;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        const bool captioned = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
                               qobject_cast<QComboBox*>(w);
        if (!captioned || !w->isVisible() || qobject_cast<QMenuBar*>(w->parentWidget()))
            continue;
        // Controls inside another (a combo's own line edit) belong to it.
        if (qobject_cast<QComboBox*>(w->parentWidget()) || !w->parentWidget())
            continue;
        controls << w;
        if (const int more = overflow(*w); more > 0)
            found["clipped: " + nameOf(*w)] = QStringLiteral("'%1' needs %2 px more")
                                                  .arg(w->property("text").toString())
                                                  .arg(more);
    }
    // A chart shortens a legend entry or an axis label it has no room for
    // to "...".
    for (const QChartView* chart : window.findChildren<QChartView*>()) {
        if (!chart->isVisible())
            continue;
        QStringList cut;
        for (const QGraphicsItem* item : chart->scene()->items()) {
            const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
            if (text && text->isVisible() && text->toPlainText().endsWith(QLatin1String("...")))
                cut << text->toPlainText();
        }
        if (!cut.isEmpty())
            found["cut in chart: " + nameOf(*chart)] = cut.join(QStringLiteral(", "));
    }
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            const QWidget& a = *controls[i];
            const QWidget& b = *controls[j];
            if (a.parentWidget() == b.parentWidget() && a.geometry().intersects(b.geometry()))
                found["overlap: " + nameOf(a) + " " + nameOf(b)] =
                    QStringLiteral("'%1' and '%2'")
                        .arg(a.property("text").toString(), b.property("text").toString());
        }
    }
    return found;
}

const QStringList languages = {"en", "de", "fr", "es"};

// The access keys of what the window offers by keyboard: its visible push
// buttons and the items of its menu bar, by caption. A caption without a
// letter (the review's "?") needs none.
struct AccessKeys {
    QStringList keys;
    QStringList missing;
};

AccessKeys accessKeys(const QWidget& window)
{
    AccessKeys found;
    const auto take = [&found](const QString& text, bool needed) {
        const QString key = QKeySequence::mnemonic(text).toString();
        if (!key.isEmpty())
            found.keys << key.toUpper() + u' ' + drawnText(text);
        else if (needed && text.contains(QRegularExpression(QStringLiteral("\\w"))))
            found.missing << text;
    };
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->isVisible())
            take(button->text(), true);
    }
    if (const auto* bar = window.findChild<QMenuBar*>()) {
        for (const QAction* item : bar->actions())
            take(item->text(), false); // the second roll's File has none, as designed
    }
    return found;
}

// The translations of a catalogue in the source tree, every form of each.
QStringList catalogueTexts(const QString& language)
{
    QFile file(QStringLiteral(PENTARO_SOURCE_DIR "/translations/pentaro_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList texts;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() &&
            (xml.name() == u"translation" || xml.name() == u"numerusform")) {
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!text.trimmed().isEmpty())
                texts << text;
        }
    }
    return texts;
}

} // namespace

class TestTranslatedLayout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        quietPlatformNotices();
        strategy_ = std::make_shared<const Strategy>();
        for (const auto& [screen, bring] : screensToCheck()) {
            const DesktopLanguage english(QStringLiteral("en"));
            ScreensFixture f(strategy_);
            english_[screen] = findings(*bring(f));
        }
    }

    void translationFits_data();
    void translationFits();
    void theLanguageIsLoaded_data();
    void theLanguageIsLoaded();
    void reviewIsCalledOneWay_data();
    void reviewIsCalledOneWay();
    void accessKeysDoNotClash_data();
    void accessKeysDoNotClash();
    void numbersInTheLanguageShown_data();
    void numbersInTheLanguageShown();
    void chartsWriteNumbersInTheLanguageShown_data();
    void chartsWriteNumbersInTheLanguageShown();
    void pluralForms_data();
    void pluralForms();
    void frenchPunctuationIsSpaced();
    void accentsShowWhole_data();
    void accentsShowWhole();

private:
    std::shared_ptr<const Strategy> strategy_;
    std::map<QString, std::map<QString, QString>> english_;
};

void TestTranslatedLayout::translationFits_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("screen");
    for (const QString& language : languages) {
        for (std::size_t s = 0; s < screensToCheck().size(); ++s) {
            const QString name = language + u'/' + QLatin1String(screensToCheck()[s].first);
            QTest::newRow(qPrintable(name)) << language << int(s);
        }
    }
}

void TestTranslatedLayout::translationFits()
{
    QFETCH(QString, language);
    QFETCH(int, screen);
    const auto& [screenName, bring] = screensToCheck()[std::size_t(screen)];
    const DesktopLanguage shown(language);
    ScreensFixture f(strategy_);
    QWidget* window = bring(f);
    QVERIFY(window && window->isVisible());
    if (QLatin1String(screenName).contains(QLatin1String("coach"))) {
        const auto* line = window->findChild<QLabel*>(QStringLiteral("coachLine"));
        QVERIFY(line && line->isVisible() && !line->text().isEmpty());
    }
    const std::map<QString, QString>& design = english_[screenName];
    QStringList introduced;
    for (const auto& [what, detail] : findings(*window)) {
        if (!design.count(what))
            introduced << what + ": " + detail;
    }
    QVERIFY2(introduced.isEmpty(), qPrintable(introduced.join(QStringLiteral("; "))));
}

void TestTranslatedLayout::theLanguageIsLoaded_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("welcome");
    QTest::addColumn<QString>("goToTheGame");
    QTest::addColumn<QString>("rollAgain");
    // Button captions with their access keys ("&").
    QTest::newRow("en") << "en"
                        << "Welcome"
                        << "&Go to the Game"
                        << "&Roll Again";
    QTest::newRow("de") << "de"
                        << "Willkommen"
                        << "&Zum Spiel"
                        << "&Neu werfen";
    QTest::newRow("fr") << "fr"
                        << "Bienvenue"
                        << "&Jouer"
                        << "&Relancer";
    QTest::newRow("es") << "es"
                        << "Bienvenido"
                        << "&Ir al juego"
                        << "&Volver a tirar";
}

void TestTranslatedLayout::theLanguageIsLoaded()
{
    QFETCH(QString, language);
    QFETCH(QString, welcome);
    QFETCH(QString, goToTheGame);
    QFETCH(QString, rollAgain);
    const DesktopLanguage shown(language);
    ScreensFixture f(strategy_);
    f.forms.start();
    QStringList captions;
    for (const QLabel* label : f.forms.title().findChildren<QLabel*>())
        captions << label->text();
    QVERIFY2(captions.contains(welcome), qPrintable(captions.join(u'|')));
    QCOMPARE(f.control<QPushButton>(f.forms.title(), "Command1")->text(), goToTheGame);
    f.goToTheGame("12345");
    QCOMPARE(f.control<QPushButton>(f.firstRoll(), "Command1")->text(), rollAgain);
    // The coach writes its decimals as the language does: "231,4" in German.
    QTest::keyClick(&f.firstRoll(), Qt::Key_F1);
    const QString line = f.control<QLabel>(f.firstRoll(), "coachLine")->text();
    const QString decimal = language == QLatin1String("en") ? "." : ",";
    QVERIFY2(
        line.contains(QRegularExpression("\\d+" + QRegularExpression::escape(decimal) + "\\d\\b")),
        qPrintable(line));
}

void TestTranslatedLayout::reviewIsCalledOneWay_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

// The game-over screen and the statistics window call their Review button
// by the same word, and the hint beside the statistics' button names it as
// it reads.
void TestTranslatedLayout::reviewIsCalledOneWay()
{
    QFETCH(QString, language);
    const DesktopLanguage shown(language);
    ScreensFixture f(strategy_);
    const QString button = control<QPushButton>(f.statistics, "review")->text().remove(u'&');
    QCOMPARE(control<QPushButton>(f.forms.gameOver(), "review")->text().remove(u'&'), button);
    const auto* hint = f.statistics.findChild<QLabel*>(QStringLiteral("reviewHint"));
    QVERIFY(hint);
    QVERIFY2(hint->text().contains(button), qPrintable(button + " | " + hint->text()));
}

void TestTranslatedLayout::accessKeysDoNotClash_data()
{
    translationFits_data();
}

void TestTranslatedLayout::accessKeysDoNotClash()
{
    QFETCH(QString, language);
    QFETCH(int, screen);
    const DesktopLanguage shown(language);
    ScreensFixture f(strategy_);
    QWidget* window = screensToCheck()[std::size_t(screen)].second(f);
    QVERIFY(window && window->isVisible());
    const AccessKeys found = accessKeys(*window);
    QVERIFY2(found.missing.isEmpty(), qPrintable("no access key: " + found.missing.join(", ")));
    QStringList letters;
    for (const QString& key : found.keys)
        letters << key.section(u' ', 0, 0);
    QStringList clashes;
    for (const QString& key : found.keys) {
        if (letters.count(key.section(u' ', 0, 0)) > 1)
            clashes << key;
    }
    QVERIFY2(clashes.isEmpty(), qPrintable("clash: " + clashes.join(", ")));
}

void TestTranslatedLayout::numbersInTheLanguageShown_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("list");
    QTest::newRow("de") << "de"
                        << "261,9"
                        << "1, 3 und 4";
    QTest::newRow("fr") << "fr"
                        << "261,9"
                        << "1, 3 et 4";
    QTest::newRow("es") << "es"
                        << "261,9"
                        << "1, 3 y 4";
    QTest::newRow("en") << "en"
                        << "261.9"
                        << "1, 3, and 4";
}

// The locale's own formats stand for LANG=C.UTF-8 with LANGUAGE set: the
// game writes as the language it shows, and puts the locale back after.
void TestTranslatedLayout::numbersInTheLanguageShown()
{
    QFETCH(QString, language);
    QFETCH(QString, points);
    QFETCH(QString, list);
    const QLocale before;
    QLocale::setDefault(QLocale::c());
    {
        const tk::Translations shown(QStringLiteral("pentaro"), QLocale(language));
        QCOMPARE(screens::oneDecimal(261.94), points);
        QCOMPARE(QLocale().createSeparatedList({"1", "3", "4"}), list);
    }
    QCOMPARE(screens::oneDecimal(261.94), QStringLiteral("261.9"));
    QLocale::setDefault(before);
}

void TestTranslatedLayout::chartsWriteNumbersInTheLanguageShown_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("decimalMark");
    QTest::newRow("en") << "en"
                        << ".";
    QTest::newRow("de") << "de"
                        << ",";
    QTest::newRow("fr") << "fr"
                        << ",";
    QTest::newRow("es") << "es"
                        << ",";
}

// The skill chart's axis, written to two decimals, as the window draws it.
void TestTranslatedLayout::chartsWriteNumbersInTheLanguageShown()
{
    QFETCH(QString, language);
    QFETCH(QString, decimalMark);
    const DesktopLanguage shown(language);
    ScreensFixture f(strategy_);
    f.finish({180, 231, 265});
    f.statistics.open();
    const auto* chart = control<QChartView>(f.statistics, "skillTrend");
    const QRegularExpression decimal(QStringLiteral("^\\d+(\\D)\\d\\d$"));
    const auto marks = [&] {
        QStringList found;
        for (const QGraphicsItem* item : chart->scene()->items()) {
            const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
            if (const auto match = decimal.match(text ? text->toPlainText() : QString());
                match.hasMatch())
                found << match.captured(1);
        }
        return found;
    };
    QTRY_VERIFY(!marks().isEmpty());
    const QStringList written = marks();
    QCOMPARE(QSet<QString>(written.begin(), written.end()), QSet<QString>{decimalMark});
}

void TestTranslatedLayout::pluralForms_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("cost");
    QTest::addColumn<QString>("changed"); // dice 1..5 that changed
    QTest::addColumn<QString>("told");
    // A cost to one decimal: French is singular below 2, the others plural.
    QTest::newRow("fr 1.5") << "fr" << 1.5 << "S'arrêter ici a coûté environ 1,5 point"
                            << "3"
                            << "Le dé 3 a changé.";
    QTest::newRow("fr 2.5") << "fr" << 2.5 << "S'arrêter ici a coûté environ 2,5 points"
                            << "13"
                            << "Les dés 1 et 3 ont changé.";
    QTest::newRow("en 1.0") << "en" << 1.0 << "Stopping here cost about 1.0 points"
                            << "3"
                            << "Die 3 changed.";
    QTest::newRow("en 1.5") << "en" << 1.5 << "Stopping here cost about 1.5 points"
                            << "135"
                            << "Dice 1, 3, and 5 changed.";
    QTest::newRow("de 1.5") << "de" << 1.5 << "Hier aufzuhören kostete etwa 1,5 Punkte"
                            << "3"
                            << "Würfel 3 hat sich geändert.";
    QTest::newRow("de 7.5") << "de" << 7.5 << "Hier aufzuhören kostete etwa 7,5 Punkte"
                            << "24"
                            << "Würfel 2 und 4 haben sich geändert.";
    QTest::newRow("es 1.0") << "es" << 1.0 << "Plantarse aquí costó unos 1,0 puntos"
                            << "5"
                            << "El dado 5 ha cambiado.";
    QTest::newRow("es 3.0") << "es" << 3.0 << "Plantarse aquí costó unos 3,0 puntos"
                            << "45"
                            << "Los dados 4 y 5 han cambiado.";
}

void TestTranslatedLayout::pluralForms()
{
    QFETCH(QString, language);
    QFETCH(double, points);
    QFETCH(QString, cost);
    QFETCH(QString, changed);
    QFETCH(QString, told);
    const DesktopLanguage shown(language);
    QCOMPARE(QCoreApplication::translate("screens::Coach", "Stopping here cost about %1 points",
                                         nullptr, screens::pluralOfTenths(points))
                 .arg(screens::oneDecimal(points)),
             cost);
    Dice before{1, 1, 1, 1, 1};
    Dice after = before;
    for (const QChar die : changed)
        after[std::size_t(die.digitValue() - 1)] = 6;
    QCOMPARE(screens::changedDiceNews(before, after), told);
}

// French sets a narrow no-break space before : ; ? ! (and inside « »).
void TestTranslatedLayout::frenchPunctuationIsSpaced()
{
    const QStringList texts = catalogueTexts(QStringLiteral("fr"));
    QVERIFY(texts.size() > 100);
    const QRegularExpression unspaced(
        QStringLiteral("(?<![\\x{202F}:;?!])[:;?!]+(?=\\s|$|\\x{202F}»|\\))|«(?!\\x{202F})"));
    QStringList faults;
    for (const QString& text : texts) {
        if (text.contains(unspaced))
            faults << text;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestTranslatedLayout::accentsShowWhole_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

// The sheet's captions stand in boxes with a one-pixel border: the row
// below the border is space, under the accents of "TOTAL GÉNÉRAL" as under
// "GRAND TOTAL".
void TestTranslatedLayout::accentsShowWhole()
{
    QFETCH(QString, language);
    const DesktopLanguage shown(language);
    ScreensFixture f(strategy_);
    f.scoreFirstRoll("12345");
    for (const char* name : {"Label21", "Label10", "Label13", "Label8"}) {
        auto* caption = control<QLabel>(f.sheet(), QString::fromLatin1(name));
        QVERIFY(caption);
        const QImage drawn = caption->grab().toImage();
        const QColor space = caption->palette().color(QPalette::Window);
        for (int x = 1; x < drawn.width() - 1; ++x) {
            QVERIFY2(drawn.pixelColor(x, 1) == space,
                     qPrintable(QStringLiteral("%1 '%2' drawn at the top, column %3")
                                    .arg(QLatin1String(name), caption->text())
                                    .arg(x)));
        }
    }
}

QTEST_MAIN(TestTranslatedLayout)
#include "tst_translated_layout.moc"
