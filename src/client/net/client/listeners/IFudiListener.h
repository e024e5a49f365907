#pragma once

#include <memory>

namespace client::net::data::huodong {
class FudiGainResult;
class FudiQueryResult;
}  // namespace client::net::data::huodong

namespace client::net::client::listeners {

// The replies of module 20. Records are fresh per packet; a listener may keep them.
class IFudiListener {
public:
    virtual ~IFudiListener() = default;
    // Treasure-land state (action 1).
    virtual void onQueryResult(std::shared_ptr<data::huodong::FudiQueryResult> data) = 0;
    // Treasure-land prize claimed (action 2).
    virtual void onGainResult(std::shared_ptr<data::huodong::FudiGainResult> data) = 0;
};

}  // namespace client::net::client::listeners
