#pragma once

#include "engine/sdk/Analytics.h"

#include <string>
#include <vector>

namespace engine::sdk {

// Records the session pauses and resumes; nothing leaves the machine.
class LocalAnalytics : public Analytics {
public:
    void onPause() override;
    void onResume() override;

    const std::vector<std::string>& calls() const { return calls_; }
    bool paused() const { return paused_; }

private:
    std::vector<std::string> calls_;
    bool paused_ = false;
};

}  // namespace engine::sdk
