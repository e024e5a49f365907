#pragma once

#include <memory>

namespace client::net::data::huodong {
class Die;
class DieGain;
class DieOpenRes;
class DieRes;
}  // namespace client::net::data::huodong

namespace client::net::client::listeners {

// The replies of module 30. Records are fresh per packet; a listener may keep them.
class IDieListener {
public:
    virtual ~IDieListener() = default;
    // Dice-board page (action 1).
    virtual void onOpenResult(std::shared_ptr<data::huodong::DieOpenRes> data) = 0;
    // Board state (action 2).
    virtual void onQueryResult(std::shared_ptr<data::huodong::Die> data) = 0;
    // Outcome of the rolls (action 3).
    virtual void onDieResult(std::shared_ptr<data::huodong::DieRes> data) = 0;
    // Gains summary (action 4).
    virtual void onGainResult(std::shared_ptr<data::huodong::DieGain> data) = 0;
};

}  // namespace client::net::client::listeners
