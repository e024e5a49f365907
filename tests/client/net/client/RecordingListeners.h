#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/net/client/KLClient.h"

namespace testsupport {

// One listener of every module, each writing "Interface.callback argument" per call into one log.
// Generated from the listener interfaces (generate_recording_listeners.py).
class RecordingListeners {
public:
    explicit RecordingListeners(std::vector<std::string>& log);
    ~RecordingListeners();
    // Sets every processor's listeners to these.
    void install(client::net::client::KLClient& klClient);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace testsupport
