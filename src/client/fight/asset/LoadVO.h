#pragma once

#include <memory>
#include <string>

#include "client/fight/asset/AssetWaiter.h"

namespace client::fight::asset {

// One request of the fight asset loader: an atlas by its base path below the resources root
// (without extension), whom to answer, and whether the atlas stays known for the run.
struct LoadVO {
    std::string url;
    std::shared_ptr<AssetWaiter> waiter;
    bool cache = false;
};

}  // namespace client::fight::asset
