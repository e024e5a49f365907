/*
 * Logs each pause and resume by name and keeps the latest state.
 */
#include "engine/sdk/LocalAnalytics.h"

namespace engine::sdk {

void LocalAnalytics::onPause() {
    calls_.push_back("onPause");
    paused_ = true;
}

void LocalAnalytics::onResume() {
    calls_.push_back("onResume");
    paused_ = false;
}

}  // namespace engine::sdk
