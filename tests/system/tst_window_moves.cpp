// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// A window that changes size goes to its new place in one step. After a
// scoring the sheet goes from the whole screen back to its normal size in
// front of the next roll; were it shown a moment at another place (where the
// window manager puts a restored window of its own accord) and then moved,
// the player would see it jump.
//
// Read from the X server: every place the window manager gives the sheet's
// frame, from the scoring until the screen settles, told by the server as
// it happens (ConfigureNotify on the root window), not sampled.
#include "tests/system/x_session.h"

#include <QtTest>

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

using namespace pentaro::realx;

namespace {

struct Disconnect {
    void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

// The places a top-level window (a frame) took, in the order it took them.
struct Moves {
    xcb_window_t frame = 0;
    std::vector<QRect> places;
};

class Watcher {
public:
    explicit Watcher(const QString& display)
        : c_(xcb_connect(display.toLocal8Bit().constData(), nullptr))
    {
        if (xcb_connection_has_error(c_.get()))
            return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_.get())).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_.get(), root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c_.get());
    }
    bool ok() const { return root_ != 0; }

    // Every root child's new place since the last call, in order.
    std::vector<std::pair<xcb_window_t, QRect>> configured()
    {
        std::vector<std::pair<xcb_window_t, QRect>> seen;
        while (xcb_generic_event_t* e = xcb_poll_for_event(c_.get())) {
            if ((e->response_type & 0x7f) == XCB_CONFIGURE_NOTIFY) {
                const auto* n = reinterpret_cast<xcb_configure_notify_event_t*>(e);
                if (n->event == root_)
                    seen.emplace_back(n->window, QRect(n->x, n->y, n->width, n->height));
            }
            free(e);
        }
        return seen;
    }

    // The top-level window (the window manager's frame, or the window
    // itself) holding the first viewable window of the game named `name`.
    std::optional<xcb_window_t> topOf(const QString& name) const
    {
        for (const xcb_window_t top : children(root_)) {
            std::vector<xcb_window_t> candidates{top};
            const std::vector<xcb_window_t> inside = children(top);
            candidates.insert(candidates.end(), inside.begin(), inside.end());
            for (const xcb_window_t w : candidates) {
                if (viewable(w) && nameOf(w) == name)
                    return top;
            }
        }
        return std::nullopt;
    }

    // How many viewable windows of that name there are.
    int countNamed(const QString& name) const
    {
        int count = 0;
        for (const xcb_window_t top : children(root_)) {
            std::vector<xcb_window_t> candidates{top};
            const std::vector<xcb_window_t> inside = children(top);
            candidates.insert(candidates.end(), inside.begin(), inside.end());
            count += int(std::count_if(candidates.begin(), candidates.end(), [&](xcb_window_t w) {
                return viewable(w) && nameOf(w) == name;
            }));
        }
        return count;
    }

    QRect placeOf(xcb_window_t w) const
    {
        xcb_get_geometry_reply_t* g =
            xcb_get_geometry_reply(c_.get(), xcb_get_geometry(c_.get(), w), nullptr);
        const QRect place = g ? QRect(g->x, g->y, g->width, g->height) : QRect();
        free(g);
        return place;
    }

private:
    std::vector<xcb_window_t> children(xcb_window_t window) const
    {
        std::vector<xcb_window_t> ids;
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(c_.get(), xcb_query_tree(c_.get(), window), nullptr);
        if (!tree)
            return ids;
        const xcb_window_t* list = xcb_query_tree_children(tree);
        ids.assign(list, list + xcb_query_tree_children_length(tree));
        free(tree);
        return ids;
    }

    bool viewable(xcb_window_t w) const
    {
        xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(
            c_.get(), xcb_get_window_attributes(c_.get(), w), nullptr);
        const bool shown = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
        free(a);
        return shown;
    }

    QString nameOf(xcb_window_t w) const
    {
        xcb_get_property_reply_t* p = xcb_get_property_reply(
            c_.get(),
            xcb_get_property(c_.get(), 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
            nullptr);
        QString name;
        if (p)
            name = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(p)),
                                     xcb_get_property_value_length(p));
        free(p);
        return name;
    }

    Connection c_;
    xcb_window_t root_ = 0;
};

QString describe(const std::vector<QRect>& places)
{
    QStringList each;
    for (const QRect& r : places)
        each << QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
    return each.join(QStringLiteral(", "));
}

} // namespace

class WindowMoves : public QObject {
    Q_OBJECT
private slots:
    void sheetReturnsInOneStep_data();
    void sheetReturnsInOneStep();

private:
    bool key(const XSession& x, const QString& name)
    {
        return runTool(x.env(), QStringLiteral("xdotool"), {QStringLiteral("key"), name}).ok;
    }
};

void WindowMoves::sheetReturnsInOneStep_data()
{
    QTest::addColumn<QString>("manager");
    QTest::addColumn<int>("turns");
    // The places the frame takes on its way: metacity gives a restored
    // frame its width and place first and its height after, whatever the
    // program asks (two requests or one, in either order); its place does
    // not change between them.
    QTest::addColumn<int>("steps");
    // The first scoring of a game, when the sheet has never been at its
    // normal size, and the ones after it.
    QTest::newRow("openbox, first scoring") << QStringLiteral("openbox") << 1 << 1;
    QTest::newRow("openbox, three scorings") << QStringLiteral("openbox") << 3 << 1;
    QTest::newRow("metacity, three scorings") << QStringLiteral("metacity") << 3 << 2;
}

void WindowMoves::sheetReturnsInOneStep()
{
    QFETCH(QString, manager);
    QFETCH(int, turns);
    QFETCH(int, steps);
    if (QStandardPaths::findExecutable(manager).isEmpty())
        QSKIP(qPrintable(manager + QStringLiteral(" is not installed")));
    XSession x;
    QString why;
    QVERIFY2(x.start(&why, manager), qPrintable(why));
    Watcher watcher(x.display());
    QVERIFY2(watcher.ok(), "cannot watch the X server");

    QTemporaryDir home;
    QProcess game;
    QProcessEnvironment env = x.env();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
    game.setProcessEnvironment(env);
    game.setStandardOutputFile(QProcess::nullDevice());
    game.setStandardErrorFile(QProcess::nullDevice());
    const QString binary = qEnvironmentVariable("PENTARO_BINARY", QStringLiteral(PENTARO_BINARY));
    game.start(binary, {});
    QVERIFY2(game.waitForStarted(5000), qPrintable(binary));
    const QString sheet = QStringLiteral("Score Sheet");

    // The title in front of the backdrop (neither has a caption); any key
    // starts the game.
    QTRY_COMPARE_WITH_TIMEOUT(watcher.countNamed(QStringLiteral(" ")), 2, 20000);
    QTest::qWait(500);
    QVERIFY(key(x, QStringLiteral("x")));
    for (int turn = 1; turn <= turns; ++turn) {
        QTest::qWait(500);
        // From Die 1, which has the keyboard, back to Score Your Roll.
        QVERIFY(key(x, QStringLiteral("shift+Tab")));
        QVERIFY(key(x, QStringLiteral("space")));
        QTRY_VERIFY_WITH_TIMEOUT(watcher.topOf(sheet).has_value(), 20000);
        QTest::qWait(800);
        watcher.configured(); // what came before the scoring
        const std::optional<xcb_window_t> maximised = watcher.topOf(sheet);
        QVERIFY(maximised);
        const QRect before = watcher.placeOf(*maximised);
        // Category `turn`, then OK.
        QVERIFY(key(x, QString::number(turn)));
        QVERIFY(key(x, QStringLiteral("Return")));
        QTest::qWait(1500);
        const std::optional<xcb_window_t> frame = watcher.topOf(sheet);
        QVERIFY2(frame, "the sheet is not on the screen after the scoring");
        QCOMPARE(*frame, *maximised);
        // The places it took other than the one it had (a window manager
        // tells a restacking with the place unchanged).
        std::vector<QRect> places;
        for (const auto& [window, place] : watcher.configured()) {
            if (window == *frame && place != before && (places.empty() || places.back() != place))
                places.push_back(place);
        }
        const bool samePlace = std::all_of(places.begin(), places.end(), [&](const QRect& p) {
            return p.topLeft() == places.back().topLeft();
        });
        QVERIFY2(!places.empty() && int(places.size()) <= steps && samePlace,
                 qPrintable(QStringLiteral("turn %1: from %2 the sheet's frame went to %3")
                                .arg(turn)
                                .arg(describe({before}), describe(places))));
        QVERIFY2(places.front().width() < before.width(), "the sheet kept its size");
        // Close: the sheet goes, the next roll is in front.
        QVERIFY(key(x, QStringLiteral("space")));
        QTRY_VERIFY_WITH_TIMEOUT(!watcher.topOf(sheet), 20000);
    }
    stopProcess(game);
}

int main(int argc, char* argv[])
{
    // The test draws nothing: it needs no screen of its own.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    WindowMoves test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_window_moves.moc"
