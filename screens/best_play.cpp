// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "screens/best_play.h"

#include "core/strategy.h"

#include <QCoreApplication>

namespace screens {

// Works the strategy out on a worker thread, which never touches strategy_ itself: it posts the
// result to this object's thread, where solved() joins the worker and stores it.
BestPlay::BestPlay() = default;

BestPlay::~BestPlay()
{
    if (solver_.joinable())
        solver_.join();
}

void BestPlay::prepare()
{
    if (strategy_ || solver_.joinable())
        return;
    solver_ = std::thread([this] {
        auto strategy = std::make_shared<const pentaro::Strategy>();
        QMetaObject::invokeMethod(
            this, [this, strategy] { solved(strategy); }, Qt::QueuedConnection);
    });
}

void BestPlay::solved(std::shared_ptr<const pentaro::Strategy> strategy)
{
    if (solver_.joinable())
        solver_.join();
    // A strategy given through useStrategy() while this result was still queued is kept.
    if (!strategy_)
        strategy_ = std::move(strategy);
    emit ready();
}

void BestPlay::waitUntilReady()
{
    prepare();
    // The result arrives as a queued event, so merely joining the thread here would leave
    // strategy_ null.
    while (!strategy_)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void BestPlay::useStrategy(std::shared_ptr<const pentaro::Strategy> strategy)
{
    if (solver_.joinable())
        solver_.join();
    strategy_ = std::move(strategy);
}

} // namespace screens
