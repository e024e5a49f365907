#include "client/common/TimerManager.h"

#include <algorithm>

#include "client/Session.h"

namespace client::common {

namespace {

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

void TimerManager::add(TimerCallback fn, bool skipImmediate, int ticks) {
    auto it = find(fn);
    std::shared_ptr<TimerData> entry;
    if (it != _entries.end()) {
        entry = *it;
        entry->fun = std::move(fn);
        entry->delay = ticks;
        entry->delayCount = 0;
    } else {
        entry = std::make_shared<TimerData>(TimerData{std::move(fn), ticks, 0});
        _entries.push_back(entry);
    }
    if (!skipImmediate) {
        TimerCallback fun = entry->fun;  // the call may re-add or drop its own entry
        fun();
    }
    // Started after the immediate call, so a callback that removed itself there still leaves
    // a (idle) timer behind, until a later remove finds the list empty.
    if (!_timer && tickSource()) _timer = tickSource()(TICK_MS, [this] { tick(); });
}

void TimerManager::remove(const TimerCallback& fn) {
    auto it = find(fn);
    if (it != _entries.end()) _entries.erase(it);
    if (_entries.empty()) _timer.reset();
}

const TimerData* TimerManager::isExist(const TimerCallback& fn) const {
    auto it = std::find_if(_entries.begin(), _entries.end(), [&](const auto& e) { return e->fun.sameAs(fn); });
    return it == _entries.end() ? nullptr : it->get();
}

void TimerManager::tick() {
    const std::size_t n = _entries.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i >= _entries.size()) continue;
        std::shared_ptr<TimerData> entry = _entries[i];
        if (++entry->delayCount == entry->delay) {
            entry->delayCount = 0;
            TimerCallback fun = entry->fun;  // the callback may replace or drop its own entry
            fun();
        }
    }
}

}  // namespace client::common
