// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Best play, shared by the coach and the history windows: the strategy is
// worked out once, on other threads, the first time anything asks for it,
// so that the window keeps answering; ready() says when it is there.
#pragma once

#include <QObject>

#include <memory>
#include <thread>

namespace pentaro {
class Strategy;
}

namespace screens {

class BestPlay : public QObject {
    Q_OBJECT
public:
    BestPlay();
    ~BestPlay() override;
    BestPlay(const BestPlay&) = delete;
    BestPlay& operator=(const BestPlay&) = delete;

    // The strategy once worked out; nullptr until then.
    const pentaro::Strategy* strategy() const { return strategy_.get(); }
    bool isReady() const { return strategy_ != nullptr; }
    // Starts working it out, unless it is worked out or under way; ready()
    // follows once it is done.
    void prepare();
    // Waits until it is worked out (for tests and tools).
    void waitUntilReady();
    // A strategy worked out elsewhere, shared (for tests and tools).
    void useStrategy(std::shared_ptr<const pentaro::Strategy> strategy);

signals:
    // The strategy is there; raised once each time a working-out finishes.
    void ready();

private:
    void solved(std::shared_ptr<const pentaro::Strategy> strategy);

    std::shared_ptr<const pentaro::Strategy> strategy_;
    std::thread solver_;
};

} // namespace screens
