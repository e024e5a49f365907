#pragma once

#include <memory>

namespace client::net::data::huodong {
class ZhaoCaiMessege;
class ZhaoCaiRes;
class ZhaoCaiResult;
}  // namespace client::net::data::huodong

namespace client::net::client::listeners {

// The replies of module 26. Records are fresh per packet; a listener may keep them.
class IZhaoCaiListener {
public:
    virtual ~IZhaoCaiListener() = default;
    // Fortune-slot state (action 1).
    virtual void onQueryResult(std::shared_ptr<data::huodong::ZhaoCaiRes> data) = 0;
    // One spin's outcome (action 2).
    virtual void onZhaoCaiResult(std::shared_ptr<data::huodong::ZhaoCaiResult> data) = 0;
    // Ticker message of other players' wins (action 3).
    virtual void onZhaoCaiMessege(std::shared_ptr<data::huodong::ZhaoCaiMessege> data) = 0;
};

}  // namespace client::net::client::listeners
