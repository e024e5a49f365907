#pragma once

#include <memory>

namespace client::net::data::huodong {
class TeaQueryResult;
}  // namespace client::net::data::huodong

namespace client::net::client::listeners {

// The replies of module 33. Records are fresh per packet; a listener may keep them.
class ITeaListener {
public:
    virtual ~ITeaListener() = default;
    // Activity state (action 1).
    virtual void onQueryTea(std::shared_ptr<data::huodong::TeaQueryResult> data) = 0;
    // Bait chosen (action 2).
    virtual void onRequestChooseTeaBag(std::shared_ptr<data::huodong::TeaQueryResult> data) = 0;
    // Fishing done for a crew member (action 3).
    virtual void onRequestDrink(std::shared_ptr<data::huodong::TeaQueryResult> data) = 0;
    // Exchange done (action 4).
    virtual void onRequestExchange(std::shared_ptr<data::huodong::TeaQueryResult> data) = 0;
};

}  // namespace client::net::client::listeners
