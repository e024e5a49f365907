#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Trace.h"

namespace testsupport {

// The requests a screen asked its manager for while no server is entered: each one leaves the
// trace "no command client: <what> not sent", which this counts by what, for as long as it
// lives. A screen test that needs no reply asserts what a tap sent this way.
class UnsentRequests {
public:
    UnsentRequests() : _previous(engine::core::Trace::setSink([this](const std::string& line) { take(line); })) {}
    ~UnsentRequests() { engine::core::Trace::setSink(_previous); }
    UnsentRequests(const UnsentRequests&) = delete;
    UnsentRequests& operator=(const UnsentRequests&) = delete;

    int count(const std::string& what) const { return int(std::count(_sent.begin(), _sent.end(), what)); }
    // Every request so far, in the order they were asked for.
    const std::vector<std::string>& all() const { return _sent; }
    void clear() { _sent.clear(); }

private:
    void take(const std::string& line) {
        static const std::string head = "no command client: ";
        static const std::string tail = " not sent";
        if (line.size() > head.size() + tail.size() && line.rfind(head, 0) == 0 &&
            line.compare(line.size() - tail.size(), tail.size(), tail) == 0)
            _sent.push_back(line.substr(head.size(), line.size() - head.size() - tail.size()));
    }

    std::vector<std::string> _sent;
    engine::core::Trace::Sink _previous;
};

}  // namespace testsupport
