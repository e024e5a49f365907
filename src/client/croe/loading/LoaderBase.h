#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "client/croe/loading/LoaderVO.h"

namespace client::croe::loading {

// The limits of the request queue and its waiting entries in priority order.
class LoaderBase {
public:
    virtual ~LoaderBase() = default;

    std::size_t waitingCount() const { return _queue.size(); }

protected:
    // Priority 0 goes to the head (the latest first); a positive priority goes before the first
    // waiting entry whose priority is not 0 and is lower; anything else goes to the end.
    void insert(std::shared_ptr<LoaderVO> entry);
    std::shared_ptr<LoaderVO> takeHead();

    std::uint32_t _maxConcurrent = 5;
    std::uint32_t _maxRetries = 3;
    std::uint32_t _maxLoadTimeout = 300000;
    std::deque<std::shared_ptr<LoaderVO>> _queue;
};

}  // namespace client::croe::loading
