/*
 * Builds a user-data reply in memory and passes the same shared object to two singletons' stores
 * before notifying the guide.
 */
#pragma once

#include <memory>
#include <string>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/common/DataPersistenceServer.h"
#include "client/ui/displays/guide/GuideManager.h"
#include "engine/codec/Json.h"

namespace testsupport {

// The tutorial's progress with the first `done` steps finished, as a user-data reply delivers it.
inline void storeGuideProgress(int done) {
    using client::ui::displays::guide::GuideManager;
    std::string flags;
    // With four steps and `done` 2 this gives "1,1,0,0"; zero or less gives all 0, a value past
    // the count all 1.
    for (int step = 0; step < GuideManager::STEP_COUNT; ++step)
        flags += std::string(step ? "," : "") + (step < done ? "1" : "0");
    auto reply = std::make_shared<engine::codec::Json>(engine::codec::Json{{"config", {{"guideInfo", flags}}}});
    client::croe::GameHandle::getInstance().data().saveClintData("UserData", reply);
    client::ui::common::DataPersistenceServer::onInit(reply);
    // Takes no reply itself, so it runs after the calls that receive one.
    GuideManager::getInstance().onUserData();
}

}  // namespace testsupport
