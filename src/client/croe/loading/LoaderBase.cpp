/*
 * Keeps the waiting entries sorted as they are inserted, so taking the next one is just a pop from
 * the front.
 */
#include "client/croe/loading/LoaderBase.h"

#include <algorithm>

namespace client::croe::loading {

void LoaderBase::insert(std::shared_ptr<LoaderVO> entry) {
    const auto priority = entry->priority;
    if (priority == 0) {
        _queue.push_front(std::move(entry));
        return;
    }
    if (priority > 0) {
        // Equal priorities keep their arrival order: 5 put into [0, 7, 5, 3, -1] lands between the
        // 5 and the 3.
        auto at = std::find_if(_queue.begin(), _queue.end(),
                               [&](const auto& e) { return e->priority != 0 && e->priority < priority; });
        _queue.insert(at, std::move(entry));
        return;
    }
    _queue.push_back(std::move(entry));
}

std::shared_ptr<LoaderVO> LoaderBase::takeHead() {
    if (_queue.empty()) return nullptr;
    auto head = std::move(_queue.front());
    _queue.pop_front();
    return head;
}

}  // namespace client::croe::loading
