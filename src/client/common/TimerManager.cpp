/*
 * Runs registered callbacks off one repeating timer, with the manager and its tick source kept in
 * the current session. add lists an entry and starts the timer if a tick source is set; tick
 * counts entries up and calls those that are due. Removal by callback or by dropped connection
 * ends in erase, which stops the timer with the last entry.
 */
#include "client/common/TimerManager.h"

#include <algorithm>

#include "client/Session.h"

namespace client::common {

namespace {

// resetInstance empties this slot alone, so the session's next manager finds the tick source still
// set.
std::unique_ptr<TimerManager>& slot() { return Session::current().instances().timerManager; }

TimerManager::TickSource& tickSource() { return Session::current().instances().tickSource; }

}  // namespace

TimerManager& TimerManager::getInstance() {
    if (!slot()) slot().reset(new TimerManager());
    return *slot();
}

void TimerManager::setTickSource(TickSource source) { tickSource() = std::move(source); }

void TimerManager::resetInstance() { slot().reset(); }

std::vector<std::shared_ptr<TimerData>>::iterator TimerManager::find(const TimerCallback& fn) {
    return std::find_if(_entries.begin(), _entries.end(), [&](const auto& e) { return e->fun.sameAs(fn); });
}

engine::core::Connection TimerManager::add(TimerCallback fn, bool skipImmediate, int ticks) {
    auto it = find(fn);
    std::shared_ptr<TimerData> entry;
    if (it != _entries.end()) {
        entry = *it;
        entry->fun = std::move(fn);
        entry->delay = ticks;
        entry->delayCount = 0;
        // Settled before it is replaced, so dropping the earlier connection does not take out the
        // renewed entry.
        entry->handle->settle();
    } else {
        entry = std::make_shared<TimerData>(TimerData{std::move(fn), ticks, 0, nullptr});
        _entries.push_back(entry);
    }
    std::weak_ptr<TimerData> weak = entry;
    // The entry owns this handle, so a strong capture would form a cycle that keeps both alive.
    entry->handle = std::make_shared<engine::core::ActionSlot>([this, weak] {
        const auto self = weak.lock();
        auto at = std::find(_entries.begin(), _entries.end(), self);
        if (self && at != _entries.end()) erase(at);
    });
    engine::core::Connection connection(entry->handle);
    if (!skipImmediate) {
        TimerCallback fun = entry->fun;  // the call may re-add or drop its own entry
        fun();
    }
    // Started after the immediate call, so a callback that removed itself there still leaves
    // a (idle) timer behind, until a later remove finds the list empty.
    if (!_timer && tickSource()) _timer = tickSource()(TICK_MS, [this] { tick(); });
    return connection;
}

// Settling the handle leaves the connection its holder may still have with nothing to remove.
void TimerManager::erase(std::vector<std::shared_ptr<TimerData>>::iterator at) {
    (*at)->handle->settle();
    _entries.erase(at);
    if (_entries.empty()) _timer.reset();
}

void TimerManager::remove(const TimerCallback& fn) {
    auto it = find(fn);
    if (it != _entries.end()) {
        erase(it);
        return;
    }
    if (_entries.empty()) _timer.reset();
}

// The pointer is borrowed: it is good only while the entry stays registered.
const TimerData* TimerManager::isExist(const TimerCallback& fn) const {
    auto it = std::find_if(_entries.begin(), _entries.end(), [&](const auto& e) { return e->fun.sameAs(fn); });
    return it == _entries.end() ? nullptr : it->get();
}

void TimerManager::tick() {
    const std::size_t n = _entries.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i >= _entries.size()) continue;
        std::shared_ptr<TimerData> entry = _entries[i];
        // With a delay of 3 the count goes 1, 2, 3, so the call comes on every third tick, 300 ms
        // apart. A delay of 0 is not matched, as the first count tested is 1.
        if (++entry->delayCount == entry->delay) {
            entry->delayCount = 0;
            TimerCallback fun = entry->fun;  // the callback may replace or drop its own entry
            fun();
        }
    }
}

}  // namespace client::common
