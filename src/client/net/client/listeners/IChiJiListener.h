#pragma once

#include <memory>

namespace client::net::data::huodong {
class ChiJiRes;
}  // namespace client::net::data::huodong

namespace client::net::client::listeners {

// The replies of module 18. Records are fresh per packet; a listener may keep them.
class IChiJiListener {
public:
    virtual ~IChiJiListener() = default;
    // Stamina-meal state (action 1).
    virtual void onQueryResult(std::shared_ptr<data::huodong::ChiJiRes> data) = 0;
    // Meal taken (action 2).
    virtual void onEatResult(std::shared_ptr<data::huodong::ChiJiRes> data) = 0;
};

}  // namespace client::net::client::listeners
