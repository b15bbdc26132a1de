// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Every screen fits in every language: for each language and each screen,
// brought up through the game's own actions with that language's
// translations loaded, no caption a translation brings in is clipped by its
// box and no control comes to overlap another. English is the design: what
// it clips or overlaps itself is the design's own, and the translations are
// held to it. Also that the translations really load, and that English
// shows the design's own captions.
#include "tests/support/desktop_language.h"
#include "tests/support/history_fixture.h"
#include "tests/support/quiet_platform.h"
#include "tests/support/scripted_game.h"

#include "core/strategy.h"
#include "history/review_window.h"
#include "history/statistics_window.h"
#include "screens/best_play.h"
#include "screens/history_windows.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>
#include <QStyleOptionComboBox>

#include <algorithm>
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
    QTest::newRow("en") << "en"
                        << "Welcome"
                        << "Go to the Game"
                        << "Roll Again";
    QTest::newRow("de") << "de"
                        << "Willkommen"
                        << "Zum Spiel"
                        << "Neu werfen";
    QTest::newRow("fr") << "fr"
                        << "Bienvenue"
                        << "Jouer"
                        << "Relancer";
    QTest::newRow("es") << "es"
                        << "Bienvenido"
                        << "Ir al juego"
                        << "Volver a tirar";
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

QTEST_MAIN(TestTranslatedLayout)
#include "tst_translated_layout.moc"
