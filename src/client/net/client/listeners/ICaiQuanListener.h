#pragma once

#include <memory>

namespace client::net::data::huodong {
class CaiQuanDoResult;
class CaiQuanQueryReuslt;
}  // namespace client::net::data::huodong

namespace client::net::client::listeners {

// The replies of module 29. Records are fresh per packet; a listener may keep them.
class ICaiQuanListener {
public:
    virtual ~ICaiQuanListener() = default;
    // Stake rock-paper-scissors offers (action 1).
    virtual void onQueryResult(std::shared_ptr<data::huodong::CaiQuanQueryReuslt> data) = 0;
    // One game's outcome (action 2).
    virtual void onDoResult(std::shared_ptr<data::huodong::CaiQuanDoResult> data) = 0;
};

}  // namespace client::net::client::listeners
