#pragma once

#include <memory>

namespace client::net::data::huodong {
class LevelPrizeGainRes;
class LevelPrizeQueryRes;
}  // namespace client::net::data::huodong

namespace client::net::client::listeners {

// The replies of module 19. Records are fresh per packet; a listener may keep them.
class IlevelPrizeListener {
public:
    virtual ~IlevelPrizeListener() = default;
    // Level prizes and their state (action 1).
    virtual void onQueryResult(std::shared_ptr<data::huodong::LevelPrizeQueryRes> data) = 0;
    // Level prize claimed (action 2).
    virtual void onGainResult(std::shared_ptr<data::huodong::LevelPrizeGainRes> data) = 0;
    // VIP gift boxes and their state (action 3).
    virtual void onQueryVipLibaoResult(std::shared_ptr<data::huodong::LevelPrizeQueryRes> data) = 0;
    // VIP gift box bought (action 4).
    virtual void onBuyVipLibaoResult(std::shared_ptr<data::huodong::LevelPrizeGainRes> data) = 0;
};

}  // namespace client::net::client::listeners
